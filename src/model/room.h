#pragma once

#include "model/catalogue_names.h"
#include "model/devices.h"
#include "model/effects.h"
#include "model/stock.h"

#include <optional>
#include <string>

namespace quarnel {

/// A room kind, 1 to 61. Only those with rules of their own have a name; write `Room_kind{9}` for the rest.
enum class Room_kind {
    corridor = 1,
    rock = 2,
    creature = 3,
    trap = 4,
    deadly_trap = 5,
    kennel = 6,
    creature_and_kennel = 7,
    trap_and_kennel = 8,
    two_creatures = 17,
    two_traps = 18,
    two_deadly_traps = 19,
    up_stair = 39,
    down_stair = 40,
    two_way_stair = 46,
    bless_spring = 47,
    fear_trap = 48,
    teleport_trap = 49,
    two_fear_traps = 51,
    two_teleport_traps = 52,
    low_level_gate = 53,
    high_level_gate = 54,
    strong_kennel = 55,
    herb = 58,
    melody = 59,
    star_light = 60,
};

/// The `game_pass_level` of a game just passed, and of the room kinds that passing opens.
constexpr int first_pass_level = 3;

/// What a built room holds.
struct Fittings {
    int creature_slots = 0;
    std::optional<Device_kind> device;
    int device_count = 0;
    std::optional<Doggy_kind> kennel; ///< a pack of `doggies_per_kennel`

    bool operator==(const Fittings&) const = default;
};

/// One room kind of the catalogue.
struct Area {
    Room_kind no = Room_kind::corridor;
    std::string namee;
    std::string dsc; ///< empty for the breakable kinds, whose page lists their effects
    Cost cost;
    int star = 0;            ///< 1 to 10: orders the build grid and decides which milestone unlocks it
    bool shop_yn = false;    ///< milestones and floor packs pass it over
    bool setup_yn = false;   ///< it has a setup board, and so can hold an item
    bool destroy_yn = false; ///< adventurers can break it, and a floor holds at most one
    int room_hp = 0;
    int room_max_hp = 0;
    int lv_limit_upper = 1;   ///< the lowest adventurer level let in
    int lv_limit_lower = 999; ///< the first level shut out again
    bool dir_up_yn = false;   ///< a door towards y - 1
    bool dir_left_yn = false;
    bool dir_down_yn = false;
    bool dir_right_yn = false;
    bool dir_up_stair_yn = false;
    bool dir_down_stair_yn = false;
    int game_pass_level = 0; ///< above 0 if only a restart after passing unlocks it
    Effects floor_effects;   ///< added to every cell of its floor while it stands
    Fittings fittings;

    bool admits(int adventurer_lv) const {
        return adventurer_lv >= lv_limit_upper && adventurer_lv < lv_limit_lower;
    }

    bool operator==(const Area&) const = default;
};

template <typename T>
using By_room_kind = Numbered<T, room_kind_count, Room_kind>;

/// The catalogue of room kinds and the player's stock of each.
struct Room {
    By_room_kind<Area> area_arr;
    By_room_kind<Area_stat> area_stat_arr;

    void init_vars(const Catalogue_names& names, Start start);

    /// Gives the rooms of score milestone 1 to 11: it unlocks one more star and adds units to all up to it.
    void grant_milestone(int milestone);

    bool operator==(const Room&) const = default;
};

/// The kinds that are unlocked in every game, with `gift_units` each.
constexpr int gift_room_kinds[] = {19, 20, 25, 26, 27, 50};

/// The units of a kind that a new game starts with, if it is a starter kind; else 0.
int starter_units(const Area& area);

} // namespace quarnel
