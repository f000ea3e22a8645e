/*
 * Turns a constant table of room kinds into the areas and stocks that a game starts with, and adds
 * to the stocks at milestones. Each row goes through `make_area` into `area_arr`; the stocks in
 * `area_stat_arr`, under the same numbers, are then reset and opened by rules that read the star
 * and pass level just built. So `init_vars` has to run before `grant_milestone`, which reads those
 * areas again.
 */
#include "model/room.h"

#include <string_view>

namespace quarnel {
namespace {

using enum Effect;

// Bits that a row joins with `|`: `setup | after_pass` is 5. The enum is unscoped so that the
// joined value is an int, as `flags` is. A further flag needs a bit of its own, the next being 8.
enum Flag { plain = 0, setup = 1, shop = 2, after_pass = 4 };

struct Row {
    // The kind's index in `area_arr` and in the name tables, whatever the row's position. It has
    // to be unique, as a second row with the same number would overwrite the first one's area.
    int no;
    // From 1 to 10 in the table. It sets the starting units, the milestone at which an ordinary
    // kind becomes usable, and the units that passing brings.
    int star;
    int bone_cost;
    int resentment_cost;
    std::string_view exits; ///< doors up, left, down and right; ^ and v are the stairs
    int flags;
    Listed_effects floor_effects{}; ///< a room that has any is breakable
};

// clang-format off
constexpr Row rows[room_kind_count] = {
    { 1,  1,     0,    0, "ULDR",   plain},
    { 2,  1,   200,    0, "",       plain},
    { 3,  1,   300,    0, "ULDR",   setup},
    { 4,  1,   300,    0, "ULDR",   setup},
    { 5,  4,   600,    0, "ULDR",   setup | shop},
    { 6,  1,   300,    0, "ULDR",   setup},
    { 7,  6,   600,    0, "ULDR",   setup},
    { 8,  4,   600,    0, "ULDR",   setup},
    { 9,  2,  2000,    0, "ULDR",   plain,              {{t_restore, 10}}},
    {10,  3,  3000,  600, "ULDR",   plain,              {{c_atk, 1}}},
    {11,  3,  3000,  600, "ULDR",   plain,              {{c_def, 1}}},
    {12,  5,  5000, 1000, "ULDR",   plain,              {{c_hp, 10}}},
    {13,  6,  6000, 1200, "ULDR",   plain,              {{c_exp, 10}}},
    {14,  8,  8000, 1600, "ULDR",   shop,               {{c_atk, 1}, {c_def, 1}, {c_hp, 10}, {c_exp, 10}}},
    {15,  4,  4000,    0, "ULDR",   plain,              {{t_resource, 10}}},
    {16,  5,  5000, 1000, "ULDR",   plain,              {{d_resource, 10}}},
    {17,  7,   800,    0, "ULDR",   setup},
    {18,  8,  1400,    0, "ULDR",   setup},
    {19, 10, 10000,    0, "ULDR",   setup | shop},
    {20,  5,  5000,    0, "ULDR",   shop,               {{t_restore, 20}}},
    {21,  6,  6000, 1200, "ULDR",   shop,               {{c_atk, 2}}},
    {22,  6,  6000, 1200, "ULDR",   shop,               {{c_def, 2}}},
    {23,  8,  8000, 1600, "ULDR",   shop,               {{c_hp, 20}}},
    {24,  9,  9000, 1800, "ULDR",   shop,               {{c_exp, 20}}},
    {25, 10, 10000, 2000, "ULDR",   shop,               {{c_atk, 2}, {c_def, 2}, {c_hp, 20}, {c_exp, 20}}},
    {26,  7,  7000, 1400, "ULDR",   shop,               {{t_resource, 20}}},
    {27,  8,  8000, 1600, "ULDR",   shop,               {{d_resource, 20}}},
    {28,  8,  8000, 1600, "ULDR",   shop,               {{d_plus_damage, 20}}},
    {29,  2,   300,    0, "LR",     plain},
    {30,  2,   300,    0, "UD",     plain},
    {31,  3,   300,    0, "DR",     plain},
    {32,  3,   300,    0, "UR",     plain},
    {33,  4,   300,    0, "UL",     plain},
    {34,  4,   300,    0, "LD",     plain},
    {35,  5,   300,    0, "LDR",    plain},
    {36,  6,   300,    0, "UDR",    plain},
    {37,  5,   300,    0, "ULR",    plain},
    {38,  6,   300,    0, "ULD",    plain},
    {39,  1,   300,    0, "ULDR^",  plain},
    {40,  1,   300,    0, "ULDRv",  plain},
    {41,  2,  2000,  400, "ULDR",   plain,              {{d_restore, 10}}},
    {42,  3,  3000,  600, "ULDR",   plain,              {{t_plus_damage, 10}}},
    {43,  4,  4000,  800, "ULDR",   plain,              {{c_plus_damage, 5}}},
    {44,  5,  5000, 1000, "ULDR",   plain,              {{c_minu_damage, 5}}},
    {45,  8,  8000, 1600, "ULDR",   plain,              {{c_vampire, 5}}},
    {46,  5,   900,    0, "ULDR^v", plain},
    {47,  2,  2000,  400, "ULDR",   plain},
    {48,  4,   500,   50, "ULDR",   plain},
    {49,  1,   500,   50, "ULDR",   plain},
    {50, 10, 10000, 2000, "ULDR",   shop,               {{c_recover, 2}}},
    {51,  8,  1300,  150, "ULDR",   shop},
    {52,  4,  1300,  150, "ULDR",   shop},
    {53,  3,  3000,  900, "ULDR",   plain},
    {54,  4,  4000,  800, "ULDR",   plain},
    {55,  5,  1000,    0, "ULDR",   setup | after_pass},
    {56,  9,  9000, 1800, "ULDR",   after_pass,         {{c_plus_damage, 10}}},
    {57, 10, 10000, 2000, "ULDR",   after_pass,         {{c_minu_damage, 10}}},
    {58,  3,  3000,    0, "ULDR",   after_pass},
    {59,  5,  5000, 1000, "ULDR",   after_pass},
    {60,  7,  7000, 1400, "ULDR",   after_pass},
    {61, 10, 10000, 2000, "ULDR",   after_pass,         {{c_vampire, 10}}},
};
// clang-format on

constexpr int breakable_room_hp = 500;
constexpr int low_gate_lv_limit = 3;
constexpr int high_gate_lv_limit = 10;
constexpr int milestone_units = 10;

// The braces without member names give the creature slots, the device, how many of it, and the
// kennel, in that order. A kind with no case falls to the default and has no fittings, so a new
// kind that holds something needs a case here.
Fittings fittings_of(Room_kind kind) {
    switch (kind) {
    case Room_kind::creature: return {.creature_slots = 1};
    case Room_kind::two_creatures: return {.creature_slots = 2};
    case Room_kind::kennel: return {.kennel = Doggy_kind::doggy};
    case Room_kind::strong_kennel: return {.kennel = Doggy_kind::doggy_2};
    case Room_kind::creature_and_kennel: return {.creature_slots = 1, .kennel = Doggy_kind::doggy};
    case Room_kind::trap_and_kennel: return {0, Device_kind::trap, 1, Doggy_kind::doggy};
    case Room_kind::trap: return {0, Device_kind::trap, 1};
    case Room_kind::two_traps: return {0, Device_kind::trap, 2};
    case Room_kind::deadly_trap: return {0, Device_kind::deadly_trap, 1};
    case Room_kind::two_deadly_traps: return {0, Device_kind::deadly_trap, 2};
    case Room_kind::fear_trap: return {0, Device_kind::fear_trap, 1};
    case Room_kind::two_fear_traps: return {0, Device_kind::fear_trap, 2};
    case Room_kind::teleport_trap: return {0, Device_kind::teleport_trap, 1};
    case Room_kind::two_teleport_traps: return {0, Device_kind::teleport_trap, 2};
    case Room_kind::bless_spring: return {0, Device_kind::bless_spring, 1};
    case Room_kind::herb: return {0, Device_kind::herb, 1};
    case Room_kind::melody: return {0, Device_kind::melody, 1};
    case Room_kind::star_light: return {0, Device_kind::star_light, 1};
    default: return {};
    }
}

Area make_area(const Row& row, const Catalogue_names& names) {
    // Looks for one character anywhere in the string, so the order of the letters in a row doesn't
    // matter.
    const auto has_exit = [&](char exit) { return row.exits.find(exit) != std::string_view::npos; };
    const Room_kind kind{row.no};
    // The members have to be named in the order in which `Area` declares them, or this does not
    // compile.
    Area area{.no = kind,
              .namee = names.room_name[row.no],
              .cost = {.bone = row.bone_cost, .resentment = row.resentment_cost},
              .star = row.star,
              .shop_yn = (row.flags & shop) != 0,
              .setup_yn = (row.flags & setup) != 0,
              .destroy_yn = row.floor_effects != Effects{},
              .dir_up_yn = has_exit('U'),
              .dir_left_yn = has_exit('L'),
              .dir_down_yn = has_exit('D'),
              .dir_right_yn = has_exit('R'),
              .dir_up_stair_yn = has_exit('^'),
              .dir_down_stair_yn = has_exit('v'),
              .game_pass_level = (row.flags & after_pass) != 0 ? first_pass_level : 0,
              .floor_effects = row.floor_effects,
              .fittings = fittings_of(kind)};
    // A breakable room starts at full strength. The description is filled in for the other kinds
    // only.
    if (area.destroy_yn)
        area.room_hp = area.room_max_hp = breakable_room_hp;
    else
        area.dsc = names.room_dsc[row.no];
    if (kind == Room_kind::low_level_gate)
        area.lv_limit_lower = low_gate_lv_limit;
    if (kind == Room_kind::high_level_gate)
        area.lv_limit_upper = high_gate_lv_limit;
    return area;
}

/// The rarer the kind, the fewer units passing brings.
int units_for_passing(const Area& area) {
    // Three stars bring 10 + (100 - 30) = 80 units and ten stars bring 10. An eleventh star would
    // bring none.
    return 10 + (100 - 10 * area.star);
}

} // namespace

int starter_units(const Area& area) {
    // Zero keeps `init_vars` from opening the kind at a fresh start.
    if (area.star > 1)
        return 0;
    return area.no == Room_kind::corridor || area.no == Room_kind::rock ? 200 : 50;
}

void Room::init_vars(const Catalogue_names& names, Start start) {
    // Every area is built before any stock is opened, because the loop below reads the star and
    // pass level from `area_arr`.
    for (const Row& row : rows)
        area_arr[row.no] = make_area(row, names);

    const bool passed = start == Start::restart_after_passing;
    for (const Area& area : area_arr) {
        Area_stat& stock = area_stat_arr[area.no];
        stock.reset(start);
        // After passing, the kinds marked `after_pass` are opened in place of the starter kinds,
        // not beside them.
        if (passed && area.game_pass_level > 0)
            stock.open_with(units_for_passing(area));
        if (!passed && starter_units(area) > 0)
            stock.open_with(starter_units(area));
    }
    // Gift kinds are opened on either kind of start. This has to follow the loop above, which
    // resets each stock.
    for (const int kind : gift_room_kinds)
        area_stat_arr[kind].open_with(gift_units);
}

// Milestone 2 gives `new_star` 3: ordinary kinds of one to three stars gain 10 units each, and
// those of three stars become usable as well. From milestone 10 on no star in the table matches,
// so only units are added.
void Room::grant_milestone(int milestone) {
    const int new_star = milestone + 1;
    for (const Area& area : area_arr) {
        // Shop kinds and those that need a pass gain nothing from milestones, whatever their star.
        if (area.shop_yn || area.game_pass_level > 0 || area.star > new_star)
            continue;
        Area_stat& stock = area_stat_arr[area.no];
        stock.grant(milestone_units);
        // Only an exact match opens a kind, so milestones have to be granted one by one: a later
        // call adds units to the kinds of a skipped star but does not make them usable.
        if (area.star == new_star)
            stock.can_use = true;
    }
}

} // namespace quarnel
