#include "model/save_checks.h"

#include "model/json_format.h"
#include "model/world.h"

#include <algorithm>

namespace quarnel {
namespace {

void require(bool holds, const char* where, const char* otherwise) {
    if (!holds)
        throw Damage{where, otherwise};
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
    require(std::ssize(dungeon.dungeon_arr) == dungeon.max_floor + 1, grid, "does not end at max_floor");
    for (int floor = 0; floor <= dungeon.max_floor; ++floor)
        for (const Place at : places_on(floor)) {
            const qn_dungeon& cell = dungeon.cell(at);
            const bool has_hp = cell.destroy_yn || cell.room_hp > 0;
            require(!has_hp || cell.room_max_hp > 0, grid, "has a breakable room without hit points");
        }
}

void check_creatures(const World& world) {
    const char* const list = "/creature_arr";
    for (const qn_creature& owned : world.creature.creature_arr) {
        const bool in_slot = is_room(world, owned.at) && owned.at_order > 0;
        require(owned.at == nowhere || in_slot, list, "has a creature in no room's slot");
        const bool can_pair = owned.syn_couple != owned.sortt && owned.syn_target != 0;
        require(owned.syn_couple == 0 || can_pair, list, "has an impossible synthesis");
    }
}

void check_adventurers(const World& world) {
    const char* const list = "/adv_arr";
    const auto on_a_cell = [&](Place at) { return exists(world, at); };
    for (const qn_advanturer& adventurer : world.adv.adv_arr) {
        require(on_a_cell(adventurer.at) && adventurer.max_floor <= world.dungeon.max_floor, list,
                "has an adventurer outside the dungeon");
        require(!adventurer.route.empty() && std::ranges::all_of(adventurer.route, on_a_cell), list,
                "has a route outside the dungeon");
        require(adventurer.hp <= adventurer.max_hp, list, "has an adventurer above its max_hp");
    }
}

void check_kennels(const World& world, Doggy_kind kind) {
    const char* const list = kind == Doggy_kind::doggy ? "/doggy_arr" : "/doggy_2_arr";
    const std::vector<qn_doggy>& doggies = world.doggies[kind];
    require(doggies.size() % doggies_per_kennel == 0, list, "has an incomplete pack");
    for (int index = 0; index < std::ssize(doggies); ++index) {
        const qn_doggy& doggy = doggies[index];
        const int pack_mates_before = index % doggies_per_kennel;
        require(is_room(world, doggy.at), list, "has a doggy outside the dungeon");
        require(doggy.at_order == pack_mates_before + 1 && doggy.at == doggies[index - pack_mates_before].at,
                list, "has a scattered pack");
        require(doggy.atk + doggy.def == doggy_rules[kind].points, list, "has a doggy with the wrong points");
    }
}

} // namespace

void check_records(const World& world) {
    require(!world.passed() || world.game_pass_level >= first_pass_level, "/game_pass_level", "is too low");
    check_grid(world);
    check_creatures(world);
    check_adventurers(world);
    for (const Doggy_kind kind : doggy_kinds)
        check_kennels(world, kind);
    for (const std::vector<Device>& devices : world.devices)
        for (const Device& device : devices)
            require(is_room(world, device.at), "a device", "lies outside the dungeon");
    for (const qn_equipment_stat& item : world.equipment.eq_stat_arr)
        require(item.at == nowhere || is_room(world, item.at), "/eq_stat_arr",
                "has an item outside the dungeon");
}

void check_floor_lists(const World& world) {
    std::vector<std::vector<int>> present(world.dungeon.dungeon_arr.size());
    for (const qn_advanturer& adventurer : world.adv.adv_arr)
        present[adventurer.at.floor].push_back(adventurer.idd);
    std::vector<std::vector<int>> listed = world.floor_people_no_arr;
    for (auto* floors : {&present, &listed})
        for (std::vector<int>& people : *floors)
            std::ranges::sort(people);
    require(listed == present, "/floor_people_no_arr", "does not match the floors and their adventurers");
}

} // namespace quarnel
