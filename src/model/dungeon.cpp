/*
 * Works out how long a recharge or a doggy's return takes in a cell and what it costs, and lays
 * out the dungeon when a game starts. The per-cell figures take the fixed rules of a kind and
 * reduce them by the effects that act in that cell, so the answer can differ from cell to cell.
 * The layout resets the standing and the floors first, because the grid is sized from the deepest
 * floor.
 */
#include "model/dungeon.h"

#include "model/arithmetic.h"

#include <algorithm>

namespace quarnel {
namespace {

// Filled by position in the table below, so swapping the two fields would swap every rival's
// figures without an error.
struct Standing {
    int reputation;
    int force;
};

/// Each rival before the game is passed, and after.
// clang-format off
constexpr Standing rival_rows[rivals_per_tier][rival_tier_count] = {
    {{999, 500}, {3500, 6000}},
    {{800, 300}, {8700, 1300}},
    {{500, 700}, {9999, 9999}},
    {{200, 300}, {2100, 2300}},
    {{750, 900}, {4750, 4350}},
    {{100, 300}, {8130, 3100}},
    {{850,  50}, {3670, 7540}},
    {{ 50, 120}, {5560, 1280}},
    {{630, 810}, {1900, 6520}},
    {{350, 150}, {3590, 1800}},
    {{930, 870}, {9120, 8610}},
    {{640, 720}, {6400, 7230}},
    {{440, 580}, {4440, 7360}},
    {{140, 320}, {1400, 3200}},
    {{235, 590}, {2350, 5930}},
    {{380, 695}, {7380, 7695}},
    {{725, 545}, {5725, 3945}},
    {{385, 445}, {1385, 1445}},
    {{215, 530}, {4215, 6530}},
};
// clang-format on

constexpr int starting_limit_floor = 10;
constexpr int starting_corridor_rows = 3;

void set_other_dungeon(Numbered<Rivals, rival_tier_count>& tiers, const Catalogue_names& names) {
    for (int tier = 1; tier <= rival_tier_count; ++tier)
        for (int no = 1; no <= rivals_per_tier; ++no) {
            // The table counts from 0, tiers and rivals from 1: rival 7 of tier 2 is
            // `rival_rows[6][1]`, with reputation 3670 and force 7540.
            const Standing& standing = rival_rows[no - 1][tier - 1];
            tiers[tier][no] = {names.other_dungeon_name[tier][no], no, standing.reputation, standing.force};
        }
}

/// The reduction is rounded once, on the price of all the levels together.
Cost reduced_cost(const Cost& cost, int levels, int percent) {
    return {reduced(cost.bone * levels, percent), reduced(cost.soul * levels, percent),
            reduced(cost.resentment * levels, percent)};
}

} // namespace

// Only looks: the slot stays free until its flag in `space_arr` is cleared. Empty when the cell is
// full.
std::optional<int> qn_dungeon::free_slot() const {
    for (int slot = 1; slot <= slots_per_cell; ++slot)
        if (space_arr[slot])
            return slot;
    return std::nullopt;
}

int qn_dungeon::restore_time(Device_kind kind) const {
    return std::max(1, reduced(device_rules[kind].restore_time, sum(Effect::t_restore)));
}

int qn_dungeon::restore_time(Doggy_kind kind) const {
    return std::max(1, reduced(doggy_rules[kind].restore_time, sum(Effect::d_restore)));
}

// A level 3 trap is priced at 3 times 50, 150 bone, before `t_resource` takes its share off.
Cost qn_dungeon::restore_cost(Device_kind kind, int lv) const {
    return reduced_cost(device_rules[kind].cost, lv, sum(Effect::t_resource));
}

Cost qn_dungeon::restore_cost(Doggy_kind kind) const {
    return reduced_cost(doggy_rules[kind].cost, 1, sum(Effect::d_resource));
}

// With 14 floors earned and 5 bought, a new game allows 10, a restart after passing still 19, and
// any other start 15.
void Dungeon::init_vars(const Catalogue_names& names, Start start) {
    if (start == Start::new_game)
        limit_floor_shop = 0;
    if (start != Start::restart_after_passing)
        limit_floor = starting_limit_floor;
    dungeon_score = dungeon_reputation = dungeon_force = 0;
    c_dungeon_reputation = c_dungeon_force = 0;
    now_floor = max_floor = entrance.floor;
    set_other_dungeon(other_dungeon_arr, names);

    dungeon_arr.assign(max_floor + 1, {});
    lay_out_surface();
    for (const Place at : places_on(entrance.floor))
        if (at.y <= starting_corridor_rows)
            cell(at).area_sort = Room_kind::corridor;
    // Has to follow the loop, which would turn the entrance back into corridor if it lies in those
    // rows.
    cell(entrance).area_sort = Room_kind::up_stair;
}

// Needs floor 0 to exist already, and changes nothing in its cells but `area_sort`.
void Dungeon::lay_out_surface() {
    for (auto& column : dungeon_arr.front())
        for (qn_dungeon& ground : column)
            ground.area_sort = Room_kind::corridor;
    cell(entrance.above()).area_sort = Room_kind::down_stair;
}

} // namespace quarnel
