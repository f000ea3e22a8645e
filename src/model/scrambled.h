#pragma once

#include <cstdint>

namespace quarnel {

/// A counter held, in memory and in the saved game, as its value plus a fixed offset.
class Scrambled {
public:
    /// The offset. Saved games depend on it, so it can never change.
    static constexpr int key = 48271;

    constexpr Scrambled() = default;
    constexpr explicit Scrambled(int value) { set(value); }

    static constexpr Scrambled from_stored(int stored) {
        Scrambled counter;
        counter.stored_ = stored;
        return counter;
    }

    constexpr int get() const { return wrapped(std::int64_t{stored_} - key); }
    constexpr void set(int value) { stored_ = wrapped(std::int64_t{value} + key); }
    constexpr int stored() const { return stored_; }

    constexpr void operator+=(int delta) { stored_ = wrapped(std::int64_t{stored_} + delta); }
    constexpr void operator-=(int delta) { stored_ = wrapped(std::int64_t{stored_} - delta); }

    bool operator==(const Scrambled&) const = default;

private:
    static constexpr int wrapped(std::int64_t value) { return static_cast<int>(value); }

    int stored_ = key;
};

} // namespace quarnel
