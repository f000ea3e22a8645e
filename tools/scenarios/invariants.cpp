/*
 * Recounts a world's bookkeeping from its own lists and returns a line of text for each mismatch.
 * The adventurer and fitting checks fill a shared census of cells, and the floor checks compare it
 * with what the cells themselves record. The census must therefore be filled before the floor
 * checks run. The world is only read, and an empty result means that each check held.
 */
#include "scenarios/invariants.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace quarnel {
namespace {

// Collects failures instead of stopping at the first, so one call reports them all.
class Faults {
public:
    // The last argument completes a sentence about the subject: creature 3 gives "creature 3
    // shares its slot".
    void check(bool holds, const char* subject, int number, const char* otherwise) {
        if (!holds)
            lines.push_back(fmt::format("{} {} {}", subject, number, otherwise));
    }

    void check(bool holds, Place at, const char* otherwise) {
        if (!holds)
            lines.push_back(fmt::format("cell {}-{} of floor {} {}", at.x, at.y, at.floor, otherwise));
    }

    std::vector<std::string> lines;
};

/// What the lists say is in a cell.
struct Contents {
    By_device_kind<int> devices;
    By_doggy_kind<int> doggies;
    // True marks a free slot; each listed adventurer sets its own to false.
    Slots space_arr = all_slots_free;
    std::set<int> creature_slots;
};

class Census {
public:
    // A cell that no list has mentioned gets fresh contents here, so it is compared as empty
    // rather than skipped.
    Contents& operator[](Place at) { return cells_[{at.floor, at.x, at.y}]; }

private:
    std::map<std::tuple<int, int, int>, Contents> cells_;
};

void check_totals(const World& world, Faults& faults) {
    // The recount changes the world it runs on, so it works on a copy and leaves the stored force
    // for comparison.
    World recounted = world;
    recounted.recount_force();
    const int force = world.dungeon.dungeon_force;
    faults.check(force == recounted.dungeon.dungeon_force, "force", force,
                 "is not the sum of what is placed");
    const int reputation = world.dungeon.dungeon_reputation;
    // This is only a lower bound, because the total may hold more than the share from laid items.
    faults.check(reputation >= world.now_eq_reputation, "reputation", reputation,
                 "is below that of the items");
    for (const Resource kind : resource_kinds)
        faults.check(world.resource(kind).get() >= 0, "resource", number_of(kind), "is negative");
}

void check_items(const World& world, Faults& faults) {
    int reputation = 0;
    for (int item = 1; item <= item_count; ++item) {
        const qn_equipment_stat& stat = world.equipment.eq_stat_arr[item];
        // The dead still show the item that has passed to the player.
        const auto carriers = std::ranges::count_if(
            world.adv.adv_arr, [&](const qn_advanturer& each) { return each.eq == item && each.hp > 0; });
        // The three places exclude each other. An item carried by a living adventurer while the
        // player also has it counts 2, and one that is nowhere counts 0; both fail.
        const auto places = carriers + (stat.have_yn ? 1 : 0) + (stat.adv_stock_yn ? 1 : 0);
        faults.check(places == 1, "item", item, "is not in exactly one place");
        if (!stat.laid())
            continue;
        // The item and its cell must name each other. This goes from item to cell, and the floor
        // check goes from cell to item.
        faults.check(stat.have_yn && world.cell(stat.at).eq == item, "item", item,
                     "is not where it was laid");
        reputation += world.equipment.eq_arr[item].star * eq_reputation;
    }
    faults.check(reputation == world.now_eq_reputation, "item reputation", world.now_eq_reputation,
                 "is not that of the laid items");
}

void check_creatures(const World& world, Census& census, Faults& faults) {
    std::set<int> titles;
    for (int index = 0; index < std::ssize(world.creature.creature_arr); ++index) {
        const qn_creature& owned = world.creature.creature_arr[index];
        const auto check = [&](bool holds, const char* otherwise) {
            faults.check(holds, "creature", index, otherwise);
        };
        check(owned.hp >= 0, "has negative hit points");
        // Creatures without a title skip the insertion, so they may share that value. For the
        // others, insert reports false when the title is already taken.
        check(owned.boss == no_boss || titles.insert(owned.boss).second, "shares its title");
        if (!owned.placed())
            continue;
        // Slots count from 1: a room with 2 creature slots accepts 1 and 2, but neither 0 nor 3.
        check(owned.at_order >= 1 && owned.at_order <= world.area_at(owned.at).fittings.creature_slots,
              "is in a slot that its room lacks");
        check(census[owned.at].creature_slots.insert(owned.at_order).second, "shares its slot");
    }
}

void check_adventurers(const World& world, Census& census, Faults& faults) {
    std::vector<std::vector<int>> people(world.dungeon.dungeon_arr.size());
    for (const qn_advanturer& each : world.adv.adv_arr) {
        const auto check = [&](bool holds, const char* otherwise) {
            faults.check(holds, "adventurer", each.idd, otherwise);
        };
        check(each.at.in_dungeon(), "lingers on the surface");
        // Both sides must agree: 0 hit points without the dead state fails, and so does the dead
        // state with 5.
        check((each.hp <= 0) == (each.stat == Adv_state::dead), "is neither dead nor alive");
        check(each.hp <= each.max_hp && each.sati <= each.sati_point, "is above a maximum");
        check(each.atk > 0 && each.def > 0, "has no attack or no defence");
        // The test for an empty route comes first because back() needs an element.
        check(!each.route.empty() && each.route.back() == each.at, "is not at the end of its route");
        // The exchange takes the slot and returns whether it was free. The second adventurer in a
        // slot gets false and is reported.
        check(std::exchange(census[each.at].space_arr[each.at_order], false), "shares its slot");
        people[each.at.floor].push_back(each.idd);
    }
    // The order within a floor's list is free, but a missing, extra or repeated number fails.
    for (int floor = 0; floor <= world.dungeon.max_floor; ++floor)
        faults.check(std::ranges::is_permutation(people[floor], world.floor_people_no_arr[floor]), "floor",
                     floor, "lists the wrong adventurers");
}

void count_fittings(const World& world, Census& census) {
    for (const Device_kind kind : device_kinds)
        for (const Device& device : world.devices[kind])
            ++census[device.at].devices[kind];
    for (const Doggy_kind kind : doggy_kinds)
        for (const qn_doggy& doggy : world.doggies[kind])
            ++census[doggy.at].doggies[kind];
}

// Compares whole tables, so a device of the wrong kind fails as well as a wrong count. A room due
// 2 of one device and no kennel must have exactly those 2 and no doggies.
bool fitted_out(const Contents& contents, const Fittings& fittings) {
    Contents due;
    if (fittings.device)
        due.devices[*fittings.device] = fittings.device_count;
    if (fittings.kennel)
        due.doggies[*fittings.kennel] = doggies_per_kennel;
    return contents.devices == due.devices && contents.doggies == due.doggies;
}

// Rooms with no hit points left add nothing. If two standing rooms give 3 and 2 for a code, the
// sum is 5.
Effects standing_effects(const World& world, int floor) {
    Effects sums;
    for (const Place at : places_on(floor))
        if (world.cell(at).room_hp > 0)
            for (int code = 1; code <= Effects::count(); ++code)
                sums[code] += world.area_at(at).floor_effects[code];
    return sums;
}

void check_floor(const World& world, int floor, Census& census, Faults& faults) {
    const Effects sums = standing_effects(world, floor);
    for (const Place at : places_on(floor)) {
        const qn_dungeon& cell = world.cell(at);
        const Contents& contents = census[at];
        // Each cell stores the sum for its whole floor, so one total serves for them all.
        faults.check(cell.floor_effects == sums, at, "lacks the effects of the standing rooms");
        faults.check(cell.area_effects == world.equipment.eq_arr[cell.eq].effects, at,
                     "lacks the effects of its item");
        faults.check(cell.eq == 0 || world.equipment.eq_stat_arr[cell.eq].at == at, at,
                     "holds an item that is elsewhere");
        faults.check(cell.space_arr == contents.space_arr, at, "has slots that do not match its adventurers");
        faults.check(fitted_out(contents, world.area_at(at).fittings), at,
                     "has the wrong devices or doggies");
    }
}

} // namespace

std::vector<std::string> broken_invariants(const World& world) {
    Faults faults;
    Census census;
    check_totals(world, faults);
    check_items(world, faults);
    check_creatures(world, census, faults);
    check_adventurers(world, census, faults);
    count_fittings(world, census);
    for (int floor = 0; floor <= world.dungeon.max_floor; ++floor)
        check_floor(world, floor, census, faults);
    // A member of a local is not moved implicitly on return; without the move the lines would be
    // copied.
    return std::move(faults.lines);
}

} // namespace quarnel
