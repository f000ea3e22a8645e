#pragma once

#include "model/version.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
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

/// Why a save cannot be loaded. The shell says each in the player's language, which may show the damage's
/// `where` and its numbers.
enum class Damage_reason {
    not_json,
    nested_too_deeply,
    not_an_object,
    missing,
    not_a_flag,
    not_a_text,
    not_an_integer,
    not_a_record,
    not_a_list,
    lost_entry_0,
    wrong_length,
    too_many_entries,
    out_of_bounds,
    pass_level_too_low,
    floors_beyond_max_floor,
    breakable_room_without_hp,
    creature_in_no_slot,
    impossible_synthesis,
    adventurer_outside,
    route_outside,
    adventurer_above_max_hp,
    incomplete_pack,
    doggy_outside,
    scattered_pack,
    doggy_with_wrong_points,
    device_outside,
    item_outside,
    floor_lists_disagree,
};

/// Why a save cannot be loaded. It is thrown only within `Data::read`.
struct Damage {
    Damage_reason reason{};
    std::string where; ///< the saved field, such as "/adv_arr/2/hp"; empty for the whole text
    /// What the reason's text shows as {0}, {1} and {2}: a byte offset, a length, a bound.
    std::array<std::int64_t, 3> numbers{};

    /// Whether it is damage of the text as a whole, which names the byte where it lies and no field.
    bool at_a_byte() const {
        return reason == Damage_reason::not_json || reason == Damage_reason::nested_too_deeply ||
               reason == Damage_reason::not_an_object;
    }

    /// Puts damage within a value at its place within the saved field `outer`, such as "/adv_arr/2", that
    /// holds the value; damage at a byte stays at that byte.
    void lies_within(std::string_view outer) {
        if (!at_a_byte())
            where.insert(0, outer);
    }

    bool operator==(const Damage&) const = default;
};

/// Whether a key is the name of a field. Names are short, and compared in place with no call for each.
constexpr bool same_name(std::string_view key, std::string_view name) {
    if (key.size() != name.size())
        return false;
    for (std::size_t at = 0; at < key.size(); ++at)
        if (key[at] != name[at])
            return false;
    return true;
}

/// What the load says of a number, if it is out of `bounds`.
std::optional<Damage> out_of(Bounds bounds, int number);

/// What the load says of a list of `saved` entries where `wanted` belong, if that is damage. One that
/// `may_be_short`, as an older save's list that has grown since, may hold fewer.
std::optional<Damage> wrong_length(std::size_t saved, std::size_t wanted, bool may_be_short);

/// Whether a record of a save of `version` may lack a field, which then reads as a blank. Records gained
/// fields over the versions, but the keys of the save itself, `at_the_top`, each have a version of their own.
constexpr bool may_lack_fields(int version, bool at_the_top) {
    return version < build_version && !at_the_top;
}

/// For logs and tests: the field, the reason's number and the numbers it shows, in no language.
std::ostream& operator<<(std::ostream& out, const Damage& damage);

/// The name as sound UTF-8: each byte that is not part of a character becomes U+FFFD.
std::string sound_name(std::string_view name);

} // namespace quarnel
