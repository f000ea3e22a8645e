#pragma once

#include "model/dice.h"
#include "model/world.h"
#include "simulation/listener.h"

#include <bitset>

namespace quarnel {

/// What the rules work with during one tick.
class Tick {
public:
    Tick(World& world, Dice& dice, Listener& listener) : world(world), dice(dice), listener(listener) {}

    World& world;
    Dice& dice;
    Listener& listener;

    /// Whether the place is on the shown floor, which a theft can change in mid-tick.
    bool shows(Place at) const { return at.floor == world.dungeon.now_floor; }

    // Each of these reports only what is on the shown floor.

    void show_creature_bar(int index) const;
    void show_device_bar(Device_kind kind, int index) const;
    void show_doggy_point(Doggy_kind kind, int index) const;
    void raise(Tick_sound sound, Place at);

    /// Plays each raised sound once.
    void play_sounds();

    /// Gives up the slot that the adventurer holds in its cell.
    void free_slot(const qn_advanturer& adventurer) const;

    // These keep the list of the adventurer's floor, and the dots on its tab.

    void join_floor(const qn_advanturer& adventurer, bool with_dot) const;
    void leave_floor(const qn_advanturer& adventurer) const;

private:
    std::bitset<number_of(Tick_sound::magic_trap) + 1> sounds_;
};

} // namespace quarnel
