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

/// The most entries that a list of things that come and go may hold, beside its entry 0.
struct Most {
    std::size_t entries = 0;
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
/// The characters of sound UTF-8.
std::size_t characters_in(std::string_view sound);

} // namespace quarnel
