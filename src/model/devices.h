#pragma once

#include "model/force.h"
#include "model/numbered.h"
#include "model/place.h"
#include "model/resources.h"

namespace quarnel {

/// The things that charge, fire on an adventurer and must be paid for again, in order of upkeep.
enum class Device_kind {
    trap = 1,
    fear_trap,
    deadly_trap,
    teleport_trap,
    bless_spring,
    herb,
    melody,
    star_light
};

constexpr Device_kind device_kinds[] = {
    Device_kind::trap,         Device_kind::fear_trap, Device_kind::deadly_trap, Device_kind::teleport_trap,
    Device_kind::bless_spring, Device_kind::herb,      Device_kind::melody,      Device_kind::star_light};

template <typename T>
using By_device_kind = Numbered<T, number_of(Device_kind::star_light), Device_kind>;

constexpr int trap_damage = 5;        ///< for each level
constexpr int deadly_trap_damage = 8; ///< for each level
constexpr int max_trap_lv = 10;

struct Device_rules {
    int restore_time = 0; ///< ticks of one recharge
    Cost cost;            ///< of one recharge, for each level
    Force_kind force_kind = Force_kind::none;
    int force_amount = 0; ///< for each level
    bool has_lv = false;  ///< the player sets its level; every other device stays at level 1
    bool is_trap = false; ///< rooms hold one or two of it; the rest are blessings, one to a room
};

// clang-format off
constexpr By_device_kind<Device_rules> device_rules{{{
    {30, {.bone = 50},       Force_kind::trap,        1, true,  true},  // trap
    {60, {.resentment = 20}, Force_kind::fear_trap,   5, false, true},  // fear trap
    {30, {.bone = 200},      Force_kind::deadly_trap, 1, true,  true},  // deadly trap
    {60, {.resentment = 15}, Force_kind::none,        0, false, true},  // teleport trap
    {60, {.resentment = 20}, Force_kind::none,        0, false, false}, // bless spring
    {25, {.bone = 80},       Force_kind::none,        0, false, false}, // herb
    {25, {.resentment = 20}, Force_kind::none,        0, false, false}, // melody
    {40, {.resentment = 10}, Force_kind::none,        0, false, false}, // star light
}}};
// clang-format on

/// One device of any kind. The defaults are those of one just built.
struct Device {
    Place at;
    int at_order = 1; ///< its place in the room, 1 or 2
    int lv = 1;
    int running_time = 0;   ///< ticks of recharge counted
    bool running_yn = true; ///< the recharge has been paid for

    bool operator==(const Device&) const = default;
};

enum class Doggy_kind { doggy = 1, doggy_2 = 2 };

constexpr Doggy_kind doggy_kinds[] = {Doggy_kind::doggy, Doggy_kind::doggy_2};

template <typename T>
using By_doggy_kind = Numbered<T, number_of(Doggy_kind::doggy_2), Doggy_kind>;

constexpr int doggy_damage = 1; ///< the factor on a doggy's blows
constexpr int doggies_per_kennel = 5;

struct Doggy_rules {
    int points = 0; ///< what attack and defence add up to; each is at least 1
    int hp = 0;
    int restore_time = 0; ///< ticks that a killed doggy takes to come back
    Cost cost;            ///< of bringing one back
    Force_kind force_kind = Force_kind::none;
    int force_amount = 0; ///< while switched on
};

constexpr By_doggy_kind<Doggy_rules> doggy_rules{{{
    {20, 20, 30, {.bone = 10, .soul = 40}, Force_kind::doggy, 1},
    {40, 40, 45, {.bone = 15, .soul = 60}, Force_kind::doggy_2, 2},
}}};

/// One doggy of either kind.
struct qn_doggy {
    Place at;
    int at_order = 1; ///< its place in the pack, 1 to 5
    int atk = 0;
    int def = 0;
    int hp = 0;                   ///< may be below 0 while it is dead
    int running_time = 0;         ///< ticks counted towards its return
    bool doggy_running_yn = true; ///< its return has been paid for
    bool live_yn = true;
    bool open_yn = false; ///< switched on: it fights and counts towards the force

    bool operator==(const qn_doggy&) const = default;
};

/// A doggy as its kennel is built. Only the first of the pack is switched on.
constexpr qn_doggy new_doggy(Doggy_kind kind, Place at, int at_order) {
    const Doggy_rules& rules = doggy_rules[kind];
    return {.at = at,
            .at_order = at_order,
            .atk = rules.points / 2,
            .def = rules.points / 2,
            .hp = rules.hp,
            .open_yn = at_order == 1};
}

} // namespace quarnel
