#include "model/dice.h"

#include <algorithm>

namespace quarnel {

int Dice::roll(int sides) {
    // Out of 64 bits, the bias of the remainder is below one in four thousand million.
    const std::uint64_t draw = face_ ? *face_ : next();
    return static_cast<int>(draw % static_cast<std::uint64_t>(std::max(sides, 1))) + 1;
}

// The SplitMix64 generator.
std::uint64_t Dice::next() {
    state_ += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

} // namespace quarnel
