/*
 * Builds and demolishes rooms, with the stairs, devices, doggies, creatures and items that depend
 * on them. Building first runs through every reason to refuse and only then touches the world, so
 * a refusal leaves nothing half done. Demolition undoes the same effects while the old cell can
 * still be read, and turns it into a corridor last. Floor numbers grow downwards, and a stair
 * always concerns the cells straight above or below it.
 */
#include "actions/rooms.h"

#include <algorithm>

namespace quarnel {
namespace {

bool leads_up(Room_kind kind) {
    return kind == Room_kind::up_stair || kind == Room_kind::two_way_stair;
}

bool leads_down(Room_kind kind) {
    return kind == Room_kind::down_stair || kind == Room_kind::two_way_stair;
}

bool floor_holds(const World& world, int floor, Room_kind kind) {
    return std::ranges::any_of(places_on(floor), [&](Place at) { return world.cell(at).area_sort == kind; });
}

// An up stair puts its partner on the cell above, so that cell must exist and be unbuilt. The
// entrance floor has none above it.
Refusal check_way_up(const World& world, Place at) {
    if (at.floor == entrance.floor)
        return Hint::only_one_exit;
    if (!is_unbuilt(world.cell(at.above()).area_sort))
        return Hint::upper_room_block;
    return {};
}

Refusal check_way_down(const World& world, Place at) {
    // On the deepest floor dug so far there is no cell below to look at. What counts is whether
    // one more floor is allowed, since `add_stair_partners` will dig it.
    if (at.floor == world.dungeon.max_floor)
        return at.floor < world.dungeon.deepest_allowed() ? Refusal{} : Hint::limit_floor;
    if (!is_unbuilt(world.cell(at.below()).area_sort))
        return Hint::lower_room_block;
    return {};
}

Refusal check_build(const World& world, const Area& area, Place at) {
    if (world.room.area_stat_arr[area.no].num.get() <= 0)
        return Hint::lack_room;
    // A kind marked `destroy_yn` may stand only once on a floor.
    if (area.destroy_yn && floor_holds(world, at.floor, area.no))
        return Hint::only_room;
    if (!world.can_afford(area.cost))
        return Hint::need_more_resource;
    // A two-way stair leads both ways and has to pass both checks.
    if (const Refusal refusal = leads_up(area.no) ? check_way_up(world, at) : Refusal{})
        return refusal;
    return leads_down(area.no) ? check_way_down(world, at) : Refusal{};
}

// Writes only the cell. Stock, payment, force and the room's effects are left to the callers.
void put_room(World& world, Room_kind kind, Place at) {
    const Area& area = world.room.area_arr[kind];
    qn_dungeon& cell = world.cell(at);
    cell.area_sort = kind;
    cell.destroy_yn = area.destroy_yn;
    cell.room_hp = area.room_hp;
    cell.room_max_hp = area.room_max_hp;
}

void add_stair_partners(World& world, Room_kind kind, Place at) {
    if (leads_up(kind))
        put_room(world, Room_kind::down_stair, at.above());
    if (!leads_down(kind))
        return;
    // The partner below needs a floor to stand on, so this must come before the cell is written.
    if (at.floor == world.dungeon.max_floor)
        world.add_floor();
    put_room(world, Room_kind::up_stair, at.below());
}

void add_fittings(World& world, const Fittings& fittings, Place at) {
    // `device` is read only inside the loop, so it must be set whenever `device_count` is above
    // zero.
    for (int order = 1; order <= fittings.device_count; ++order) {
        const Device& device =
            world.devices[*fittings.device].emplace_back(Device{.at = at, .at_order = order});
        world.dungeon_force_count(Op::add, *fittings.device, device);
    }
    if (!fittings.kennel)
        return;
    // A doggy that starts closed is kept but adds no force; `switch_doggy` counts it when it
    // opens.
    for (int order = 1; order <= doggies_per_kennel; ++order)
        if (world.doggies[*fittings.kennel].emplace_back(new_doggy(*fittings.kennel, at, order)).open_yn)
            world.dungeon_force_count(Op::add, *fittings.kennel);
}

/// Unlike a creature taken out of its slot, these keep their points of health, not their fraction.
void turn_out_creatures(World& world, Place at) {
    for (qn_creature& owned : world.creature.creature_arr) {
        if (owned.at != at)
            continue;
        // Counted off before the place is wiped, as in `unplace`.
        world.dungeon_force_count(Op::remove, owned);
        owned.at = nowhere;
        owned.at_order = 0;
    }
}

void remove_fittings(World& world, Place at) {
    const auto is_here = [at](const auto& record) { return record.at == at; };
    // The force comes off in a first pass, because erasing destroys the records it is counted
    // from. Closed doggies are passed over, as they were never counted.
    for (const Device_kind kind : device_kinds) {
        for (const Device& device : world.devices[kind])
            if (is_here(device))
                world.dungeon_force_count(Op::remove, kind, device);
        std::erase_if(world.devices[kind], is_here);
    }
    for (const Doggy_kind kind : doggy_kinds) {
        for (const qn_doggy& doggy : world.doggies[kind])
            if (is_here(doggy) && doggy.open_yn)
                world.dungeon_force_count(Op::remove, kind);
        std::erase_if(world.doggies[kind], is_here);
    }
}

/// Turns the stairs that join this one, a `step` of one floor at a time, into corridors. Says whether
/// a two-way stair was among them.
bool remove_stairs_beyond(World& world, Place at, int step) {
    const Place next{at.floor + step, at.x, at.y};
    if (!next.in_dungeon() || next.floor > world.dungeon.max_floor)
        return false;
    // Copied before the cell becomes a corridor, since the tests below still need the old kind.
    const Room_kind partner = world.cell(next).area_sort;
    if (!(step > 0 ? leads_up(partner) : leads_down(partner)))
        return false;
    put_room(world, Room_kind::corridor, next);
    if (partner != Room_kind::two_way_stair)
        return false;
    // A two-way stair has another partner on its far side. Take an up stair on floor 4, a two-way
    // stair on 3 and a down stair on 2: demolishing the first, with a step of -1, clears floor 3,
    // then floor 2, and answers true. The inner answer is dropped, as the two-way stair has been
    // found already.
    remove_stairs_beyond(world, next, step);
    return true;
}

/// Gives the kind that goes back to stock: the ends of a two-way stair came free with it.
Room_kind remove_stair_partners(World& world, Room_kind kind, Place at) {
    const bool two_way_above = leads_up(kind) && remove_stairs_beyond(world, at, -1);
    const bool two_way_below = leads_down(kind) && remove_stairs_beyond(world, at, 1);
    return two_way_above || two_way_below ? Room_kind::two_way_stair : kind;
}

} // namespace

bool is_unbuilt(Room_kind kind) {
    return kind == Room_kind::corridor || kind == Room_kind::rock;
}

Refusal check_area_ok(World& world, Room_kind kind, Place at) {
    const Area& area = world.room.area_arr[kind];
    // The last point at which building can be refused; everything after it changes the world.
    if (const Refusal refusal = check_build(world, area, at))
        return refusal;

    // The corridor or rock being covered goes back to stock. This has to precede `put_room`, which
    // overwrites the kind.
    world.room.area_stat_arr[world.cell(at).area_sort].num += 1;
    world.room.area_stat_arr[kind].num -= 1;
    world.try_pay(area.cost);
    put_room(world, kind, at);
    add_stair_partners(world, kind, at);
    // A floor may have been dug by now, so the remaining steps work from `at` and hold no cell.
    world.set_dungeon_area_data(Op::add, at.floor, kind);
    add_fittings(world, area.fittings, at);
    return {};
}

Refusal clear_area(World& world, Place at) {
    // The entrance's own up stair stays. For the rest, the kind is copied here because the cell is
    // overwritten at the end.
    const Room_kind kind = world.cell(at).area_sort;
    if (kind == Room_kind::up_stair && at.floor == entrance.floor)
        return Hint::enter_room;

    world.room.area_stat_arr[remove_stair_partners(world, kind, at)].num += 1;
    turn_out_creatures(world, at);
    remove_fittings(world, at);
    world.remove_area_eq(at);
    // A broken room lost its effects when it broke.
    if (world.cell(at).room_hp > 0)
        world.set_dungeon_area_data(Op::remove, at.floor, kind);
    // Comes last, because it resets the `room_hp` that was just tested.
    put_room(world, Room_kind::corridor, at);
    return {};
}

} // namespace quarnel
