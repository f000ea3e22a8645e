/*
 * Cross-checks a loaded world and throws `Damage` at the first rule that fails, changing nothing.
 * `check_records` starts with the grid, since the later checks take `max_floor` as the real depth
 * of `dungeon_arr`. `check_floor_lists` indexes by each adventurer's floor without a test of its
 * own, so it must run after `check_records` has accepted those floors.
 */
#include "model/save_checks.h"

#include "model/json_format.h"
#include "model/world.h"

#include <algorithm>
#include <fmt/core.h>

namespace quarnel {
namespace {

// The condition is worked out before the call, so it must be legal to evaluate even when it turns
// out false.
void require(bool holds, const char* where, Damage_reason otherwise) {
    if (!holds)
        throw Damage{.reason = otherwise, .where = where};
}

/// Whether the place is a played cell, of the surface or of a floor.
bool exists(const World& world, Place at) {
    return at.on_grid() && at.floor <= world.dungeon.max_floor;
}

bool is_room(const World& world, Place at) {
    return at.in_dungeon() && exists(world, at);
}

void check_grid(const World& world) {
    const Dungeon& dungeon = world.dungeon;
    const char* const grid = "/dungeon_arr";
    // Floor 0 is the surface, so a `max_floor` of 5 needs 6 entries. The loop below relies on this
    // to stay inside the list.
    require(std::ssize(dungeon.dungeon_arr) == dungeon.max_floor + 1, grid,
            Damage_reason::floors_beyond_max_floor);
    for (int floor = 0; floor <= dungeon.max_floor; ++floor)
        for (const Place at : places_on(floor)) {
            const qn_dungeon& cell = dungeon.cell(at);
            // A cell without `destroy_yn` and without hit points may have a maximum of 0; 40 hit
            // points with a maximum of 0 are refused.
            const bool has_hp = cell.destroy_yn || cell.room_hp > 0;
            require(!has_hp || cell.room_max_hp > 0, grid, Damage_reason::breakable_room_without_hp);
        }
}

void check_creatures(const World& world) {
    const char* const list = "/creature_arr";
    for (const qn_creature& owned : world.creature.creature_arr) {
        const bool in_slot = is_room(world, owned.at) && owned.at_order > 0;
        require(owned.at == nowhere || in_slot, list, Damage_reason::creature_in_no_slot);
        // A partner kind must differ from the creature's own and come with a target; without a
        // partner (0) the target is not looked at.
        const bool can_pair = owned.syn_couple != owned.sortt && owned.syn_target != 0;
        require(owned.syn_couple == 0 || can_pair, list, Damage_reason::impossible_synthesis);
    }
}

void check_adventurers(const World& world) {
    const char* const list = "/adv_arr";
    const auto on_a_cell = [&](Place at) { return exists(world, at); };
    // A map reaches a floor below the deepest.
    const int mapped_floors = world.dungeon.max_floor + 2;
    // Counted from 1, so the first adventurer is reported as `/adv_arr/1/know_yn_arr`.
    for (int index = 1; const qn_advanturer& adventurer : world.adv.adv_arr) {
        if (adventurer.know_yn_arr.floor_count() > mapped_floors)
            throw Damage{.reason = Damage_reason::too_many_entries,
                         .where = fmt::format("{}/{}/know_yn_arr", list, index),
                         .numbers = {adventurer.know_yn_arr.floor_count(), mapped_floors}};
        ++index;
        require(on_a_cell(adventurer.at) && adventurer.max_floor <= world.dungeon.max_floor, list,
                Damage_reason::adventurer_outside);
        // `all_of` holds for an empty route, so emptiness needs its own test.
        require(!adventurer.route.empty() && std::ranges::all_of(adventurer.route, on_a_cell), list,
                Damage_reason::route_outside);
        require(adventurer.hp <= adventurer.max_hp, list, Damage_reason::adventurer_above_max_hp);
    }
}

void check_kennels(const World& world, Doggy_kind kind) {
    const char* const list = kind == Doggy_kind::doggy ? "/doggy_arr" : "/doggy_2_arr";
    const std::vector<qn_doggy>& doggies = world.doggies[kind];
    require(doggies.size() % doggies_per_kennel == 0, list, Damage_reason::incomplete_pack);
    for (int index = 0; index < std::ssize(doggies); ++index) {
        const qn_doggy& doggy = doggies[index];
        // The remainder is 0 for the first of a pack, so `index - pack_mates_before` is that first
        // one. Orders run 1, 2 and on through the pack, and every member must share the first
        // one's place.
        const int pack_mates_before = index % doggies_per_kennel;
        require(is_room(world, doggy.at), list, Damage_reason::doggy_outside);
        require(doggy.at_order == pack_mates_before + 1 && doggy.at == doggies[index - pack_mates_before].at,
                list, Damage_reason::scattered_pack);
        require(doggy.atk + doggy.def == doggy_rules[kind].points, list,
                Damage_reason::doggy_with_wrong_points);
    }
}

} // namespace

void check_records(const World& world) {
    require(!world.passed() || world.game_pass_level >= first_pass_level, "/game_pass_level",
            Damage_reason::pass_level_too_low);
    check_grid(world);
    check_creatures(world);
    check_adventurers(world);
    for (const Doggy_kind kind : doggy_kinds)
        check_kennels(world, kind);
    for (const std::vector<Device>& devices : world.devices)
        for (const Device& device : devices)
            require(is_room(world, device.at), "", Damage_reason::device_outside);
    for (const qn_equipment_stat& item : world.equipment.eq_stat_arr)
        require(item.at == nowhere || is_room(world, item.at), "/eq_stat_arr", Damage_reason::item_outside);
}

void check_floor_lists(const World& world) {
    std::vector<std::vector<int>> present(world.dungeon.dungeon_arr.size());
    for (const qn_advanturer& adventurer : world.adv.adv_arr)
        present[adventurer.at.floor].push_back(adventurer.idd);
    // Sorting both sides, here on a copy, makes order irrelevant, yet an id listed twice or a
    // missing floor still fails.
    std::vector<std::vector<int>> listed = world.floor_people_no_arr;
    for (auto* floors : {&present, &listed})
        for (std::vector<int>& people : *floors)
            std::ranges::sort(people);
    require(listed == present, "/floor_people_no_arr", Damage_reason::floor_lists_disagree);
}

} // namespace quarnel
