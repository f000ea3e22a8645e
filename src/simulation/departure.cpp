/*
 * Takes adventurers out of the game in stages. end_turn shows a killed or fleeing one's end, and
 * remove_departed then turns that state into dead or fled. At the next end_turn its slot is freed,
 * and the following remove_departed counts it and erases it. The two must alternate: a second
 * end_turn without remove_departed between would drop a killed adventurer's loot twice.
 */
#include "simulation/departure.h"

#include "model/arithmetic.h"
#include "simulation/gains.h"

namespace quarnel {
namespace {

constexpr int escape_tenths = 3;

void roll_escape(Dice& dice, qn_advanturer& adventurer) {
    // Keeps one that was just killed from being turned into a fleeing one.
    const bool in_play = adventurer.stat == Adv_state::exploring || adventurer.stat == Adv_state::feared;
    // The dice come last, so that an adventurer who cannot flee uses up no roll.
    if (in_play && adventurer.satisfied() && adventurer.escape_yn && dice.roll(10) <= escape_tenths)
        adventurer.stat = Adv_state::fleeing;
}

void fall(Tick& tick, const qn_advanturer& adventurer) {
    adv_drop_resource(tick, adventurer);
    adv_drop_eq(tick, adventurer);
    tick.raise(Tick_sound::man_dead, adventurer.at);
    if (tick.shows(adventurer.at))
        tick.listener.show_adv_dead(adventurer.at, adventurer.at_order);
}

void light_up(Tick& tick, const qn_advanturer& adventurer) {
    tick.raise(Tick_sound::teleport, adventurer.at);
    if (tick.shows(adventurer.at))
        tick.listener.show_adv_light(adventurer.at, adventurer.at_order);
}

void leave_alive(World& world, const qn_advanturer& adventurer, bool spreads_word) {
    if (spreads_word)
        world.dungeon_reputation_count(Op::add, Reputation_kind::adventurer, adventurer.sati);
    // An `eq` of 0 stands for carrying none, so it must not be used as an index here.
    if (adventurer.eq != 0)
        world.equipment.eq_stat_arr[adventurer.eq].adv_stock_yn = true;
    add_to_count(world.adv_escape, 1);
}

/// Says whether the adventurer's visit is over.
bool settle(World& world, qn_advanturer& adventurer) {
    // One who has walked out skips the stages and is removed at once, spreading word only if
    // satisfied.
    if (!adventurer.at.in_dungeon()) {
        leave_alive(world, adventurer, adventurer.satisfied());
        return true;
    }
    switch (adventurer.stat) {
    // Kills are counted here and not at `killed`, so each is counted once, as the adventurer is
    // removed.
    case Adv_state::dead: add_to_count(world.adv_kills, 1); return true;
    case Adv_state::fled: leave_alive(world, adventurer, true); return true;
    case Adv_state::killed: adventurer.stat = Adv_state::dead; break;
    case Adv_state::fleeing: adventurer.stat = Adv_state::fled; break;
    case Adv_state::exploring:
    case Adv_state::feared: break;
    }
    return false;
}

} // namespace

void end_turn(Tick& tick, qn_advanturer& adventurer) {
    // Rolled before the switch, so that a flight begun now is lit up in this same turn.
    roll_escape(tick.dice, adventurer);
    switch (adventurer.stat) {
    case Adv_state::killed: fall(tick, adventurer); break;
    case Adv_state::fleeing: light_up(tick, adventurer); break;
    case Adv_state::dead:
    case Adv_state::fled: tick.free_slot(adventurer); break;
    case Adv_state::exploring:
    case Adv_state::feared: break;
    }
}

void remove_departed(Tick& tick) {
    std::vector<qn_advanturer>& adv_arr = tick.world.adv.adv_arr;
    // Runs backwards, so that an erase shifts just the elements already settled. The index is
    // signed because the loop ends at -1, also when the list is empty.
    for (auto index = std::ssize(adv_arr) - 1; index >= 0; --index) {
        if (!settle(tick.world, adv_arr[index]))
            continue;
        // Must come before the erase, which ends the element it is given.
        tick.leave_floor(adv_arr[index]);
        adv_arr.erase(adv_arr.begin() + index);
    }
}

} // namespace quarnel
