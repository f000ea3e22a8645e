/*
 * Turns the simulation's reports into short strings that tests can compare, and sets up a small
 * world in which the outcome of a tick can be worked out by hand. A test builds rooms, puts
 * creatures and adventurers in them and calls tick; the simulation then changes the world and
 * reports to the recorder. The helpers write straight into the world, so they have to keep its
 * linked records in step, such as slots, routes and the people of a floor.
 */
#include "simulation/arena.h"

#include "actions/creatures.h"
#include "actions/items.h"
#include "actions/rooms.h"

#include <fmt/core.h>

namespace quarnel {

// The text leaves out the floor: class 2 in slot 1 of the pit {1, 3, 5} reads "class 2 at 3-5/1",
// and so would the same cell one floor down.
void Recorder::show_adv_slot(Place at, int slot, int pro, bool followed) {
    views.push_back(
        fmt::format("class {} at {}-{}/{}{}", pro, at.x, at.y, slot, followed ? " followed" : ""));
}

void Recorder::clear_adv_slot(Place at, int slot) {
    views.push_back(fmt::format("clear {}-{}/{}", at.x, at.y, slot));
}

void Recorder::show_adv_dead(Place at, int slot) {
    views.push_back(fmt::format("dead {}-{}/{}", at.x, at.y, slot));
}

void Recorder::show_adv_light(Place at, int slot) {
    views.push_back(fmt::format("light {}-{}/{}", at.x, at.y, slot));
}

// The fraction is rounded to two decimals, so tests can compare exact text: 0.456 is written as
// 0.46.
void Recorder::set_creature_bar(int index, bool alive, double fraction) {
    views.push_back(fmt::format("creature {} {} {:.2f}", index, alive ? "green" : "yellow", fraction));
}

void Recorder::set_device_bar(Device_kind /*kind*/, int index, double fraction) {
    views.push_back(fmt::format("device {} {:.2f}", index, fraction));
}

void Recorder::set_doggy_point(Doggy_kind /*kind*/, int index, bool alive) {
    views.push_back(fmt::format("doggy {} {}", index, alive ? "green" : "red"));
}

void Recorder::set_room_bar(Place at, double fraction) {
    views.push_back(fmt::format("room {}-{} {:.2f}", at.x, at.y, fraction));
}

void Recorder::show_room_broken(Place at) {
    views.push_back(fmt::format("broken {}-{}", at.x, at.y));
}

void Recorder::show_floor_dot(int floor, int position) {
    views.push_back(fmt::format("floor {} dot {} on", floor, position));
}

void Recorder::hide_floor_dot(int floor, int position) {
    views.push_back(fmt::format("floor {} dot {} off", floor, position));
}

void Recorder::follow_to_floor(int from, int to) {
    views.push_back(fmt::format("follow {} to {}", from, to));
}

// A test may hire 20 creatures and admit 20 adventurers; one more could move the list and leave
// earlier references dangling.
Arena::Arena() {
    world.limit_adv = 0;
    set_wealth({});
    dice.load(99);
    // So that the references given out here stay good.
    world.adv.adv_arr.reserve(20);
    world.creature.creature_arr.reserve(20);
}

// The recorder is emptied before every tick, not once per call, so after tick(16) it holds the
// sixteenth tick's reports.
void Arena::tick(int count) {
    for (; count > 0; --count) {
        heard = {};
        simulation.tick();
    }
}

// Adds the bone and resentment the room costs before placing it, so resources a test has set are
// left as they were. A false result from the check is the one expected.
void Arena::build(Room_kind kind, Place at) {
    world.room.area_stat_arr[kind].grant(1);
    world.bone_num += world.room.area_arr[kind].cost.bone;
    world.resentment_num += world.room.area_arr[kind].cost.resentment;
    EXPECT_FALSE(check_area_ok(world, kind, at));
}

void Arena::lay(int item, Place at) {
    world.equipment.eq_stat_arr[item] = {.know_yn = true, .have_yn = true, .adv_stock_yn = false};
    check_equip(world, item, at);
}

// With nowhere as the place, the creature joins the list but is put in no cell.
qn_creature& Arena::hire(Place at, int order) {
    std::vector<qn_creature>& creatures = world.creature.creature_arr;
    creatures.push_back(world.creature.get_creature_value(1));
    if (at != nowhere)
        check_creature_area(world, static_cast<int>(creatures.size()) - 1, {at, order});
    return creatures.back();
}

qn_advanturer& Arena::admit(int pro, Place at) {
    qn_advanturer& adventurer = world.adv.adv_arr.emplace_back(world.adv.adv_base_arr[pro]);
    adventurer.idd = ++world.adv_idd;
    adventurer.lv = 1;
    adventurer.hp = adventurer.max_hp = 100;
    adventurer.atk = 20;
    adventurer.def = 12;
    adventurer.sati_point = 15;
    adventurer.at = at;
    // Taken before the slot is marked as occupied below; value() throws if the cell has no free
    // slot.
    adventurer.at_order = world.cell(at).free_slot().value();
    adventurer.max_floor = at.floor;
    // One who starts at the entrance has the cell above it as the earlier step of the route.
    adventurer.route = at == entrance ? std::vector{at.above(), at} : std::vector{at};
    adventurer.know_yn_arr.mark(at);
    world.cell(at).space_arr[adventurer.at_order] = false;
    world.refresh_floor_people(Op::add, adventurer);
    return adventurer;
}

// The list covers every device of that kind in the world, so one built elsewhere earlier is
// charged and returned too. A room without a device makes value() throw.
std::vector<Device>& Arena::charged(Room_kind kind) {
    build(kind);
    const Device_kind device_kind = world.area_at(pit).fittings.device.value();
    for (Device& device : world.devices[device_kind])
        device.running_time = device_rules[device_kind].restore_time;
    return world.devices[device_kind];
}

void Arena::set_wealth(const Cost& amounts) {
    world.bone_num.set(amounts.bone);
    world.soul_num.set(amounts.soul);
    world.resentment_num.set(amounts.resentment);
    world.devilcoin_num.set(amounts.devilcoin);
}

Cost Arena::wealth() const {
    return {world.bone_num.get(), world.soul_num.get(), world.resentment_num.get(),
            world.devilcoin_num.get()};
}

} // namespace quarnel
