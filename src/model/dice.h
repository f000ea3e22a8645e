#pragma once

#include <cstdint>
#include <optional>

namespace quarnel {

/// The game's only source of chance. A seed gives the same rolls on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 0) : state_(seed) {}

    /// A uniform integer from 1 to `sides`. A die has at least one side.
    int roll(int sides);

    /// Whether a roll of 100 comes out at `percent` or less.
    bool chance(int percent) { return roll(100) <= percent; }

    /// Loads the dice: every `roll(n)` gives `face` mod n + 1 until `unload`.
    void load(std::uint64_t face) { face_ = face; }
    void unload() { face_.reset(); }

private:
    std::uint64_t next();

    std::uint64_t state_;
    std::optional<std::uint64_t> face_;
};

} // namespace quarnel
