#pragma once

#include <string>
#include <string_view>

namespace quarnel {

/// The values that a saved number may have.
struct Bounds {
    int least = 0;
    int most = 0;

    /// For a mere quantity: more than `most` is not damage, and is read as `most`.
    bool capped = false;
};

/// What stands before the first entry of a saved list, so that its entries count from 1.
enum class Entry_0 { none, zero, null, flag };

constexpr std::string_view spelling_of(Entry_0 placeholder) {
    constexpr std::string_view spellings[] = {"", "0", "null", "false"};
    return spellings[static_cast<int>(placeholder)];
}

/// Why a save cannot be loaded. It is thrown only within `Data::read`.
struct Damage {
    std::string where;
    std::string what;
};

/// The name as sound UTF-8.
std::string sound_name(std::string_view name);

} // namespace quarnel
