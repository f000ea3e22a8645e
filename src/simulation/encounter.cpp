/*
 * Plays out one meeting between an adventurer and its room. A breakable room is only struck; in
 * any other the device acts first, then the creatures, then the doggy, so a trap can kill before a
 * fight begins. Whether a defender held the adventurer up then decides if it may reach for the
 * item.
 */
#include "simulation/encounter.h"

#include "simulation/bars.h"
#include "simulation/device_rooms.h"
#include "simulation/fights.h"
#include "simulation/gains.h"

#include <algorithm>

namespace quarnel {
namespace {

/// Says whether a defender held the adventurer up.
bool meet_fittings(Tick& tick, qn_advanturer& adventurer) {
    const Fittings& fittings = tick.world.area_at(adventurer.at).fittings;
    if (fittings.device)
        meet_device(tick, adventurer, *fittings.device, fittings.device_count);
    // Both results are stored before they are joined, because a short circuit would spare the
    // adventurer the doggy whenever a creature held it up.
    const bool by_creature = fight_creatures(tick, adventurer, fittings.creature_slots);
    const bool by_doggy =
        fittings.kennel && adventurer.hp > 0 && fight_doggy(tick, adventurer, *fittings.kennel);
    return by_creature || by_doggy;
}

void break_room(Tick& tick, Place at) {
    World& world = tick.world;
    world.remove_area_eq(at);
    world.set_dungeon_area_data(Op::remove, at.floor, world.cell(at).area_sort);
    tick.raise(Tick_sound::room_break, at);
    if (tick.shows(at))
        tick.listener.show_room_broken(at);
}

void strike_room(Tick& tick, const qn_advanturer& adventurer) {
    const Place at = adventurer.at;
    qn_dungeon& cell = tick.world.cell(at);
    // A broken room must not break a second time, since break_room would take it out of the
    // dungeon's data again.
    if (cell.broken())
        return;
    cell.room_hp = std::max(0, cell.room_hp - adventurer.atk);
    tick.raise(Tick_sound::room_atk, at);
    if (tick.shows(at))
        tick.listener.set_room_bar(at, room_bar(cell));
    if (cell.broken())
        break_room(tick, at);
}

void steal_item(Tick& tick, qn_advanturer& adventurer) {
    World& world = tick.world;
    const int item = world.cell(adventurer.at).eq;
    if (item == 0 || adventurer.eq != 0 || adventurer.hp <= 0)
        return;
    give_item(world, adventurer, item);
    // The player loses the item here; adv_drop_eq gives it back if its carrier is killed.
    world.equipment.eq_stat_arr[item].have_yn = false;
    world.remove_area_eq(adventurer.at);
    if (!world.show_eq_hint_yn)
        return;
    // Both fields must be set before set_trace_adv, which passes no arguments to say whom to
    // follow.
    world.trace_idd = adventurer.idd;
    world.dungeon.now_floor = adventurer.at.floor;
    tick.listener.set_trace_adv();
    tick.listener.show_hint(Hint::eq_stolen);
}

} // namespace

void meet_room(Tick& tick, qn_advanturer& adventurer) {
    bool held_up = false;
    if (tick.world.cell(adventurer.at).destroy_yn)
        strike_room(tick, adventurer);
    else
        held_up = meet_fittings(tick, adventurer);
    if (!held_up)
        steal_item(tick, adventurer);
}

} // namespace quarnel
