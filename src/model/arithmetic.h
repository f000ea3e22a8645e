#pragma once

#include <cmath>
#include <cstdint>

namespace quarnel {

/// Stores a real into 32 bits: the fraction is cut and the rest wraps. Infinity and NaN give 0.
inline int to_int(double value) {
    constexpr double range = 4294967296.0;
    if (std::abs(value) < range / 2)
        return static_cast<int>(value);
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(value, range)));
}

/// Rounds to the nearest integer, halves upwards.
inline int nearest(double value) {
    return to_int(std::floor(value + 0.5));
}

inline int round_up(double value) {
    return to_int(std::ceil(value));
}

/// `percent` per cent of `base`, rounded to the nearest integer.
inline int percent_of(double base, double percent) {
    return nearest(base * percent / 100);
}

/// What is left of a time or a price after `percent` per cent, rounded, has been taken off.
inline int reduced(int base, int percent) {
    return base - percent_of(base, percent);
}

/// Raises a value, and then cuts it down to `most`, even if it lay above that before.
constexpr void add_up_to(int& value, int gain, int most) {
    const std::int64_t sum = std::int64_t{value} + gain;
    value = sum > most ? most : static_cast<int>(sum);
}

/// The greatest value that a count or a score may reach. Two of them still add up within 32 bits.
constexpr int count_limit = 1'000'000'000;

/// Changes a count that nothing else bounds, keeping it within 0 to `count_limit`.
constexpr void add_to_count(int& count, std::int64_t delta) {
    const std::int64_t sum = count + delta;
    count = static_cast<int>(sum < 0 ? 0 : sum > count_limit ? count_limit : sum);
}

} // namespace quarnel
