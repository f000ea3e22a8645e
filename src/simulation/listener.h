#pragma once

#include "model/devices.h"
#include "model/hint.h"
#include "model/resources.h"

namespace quarnel {

/// What can be heard of a tick. Each sounds once at most, in this order.
enum class Tick_sound {
    battle,
    trap,
    creature_dead,
    man_dead,
    room_atk,
    room_break,
    teleport,
    recover,
    magic_trap
};

/// Hears what the rules do. By default it ignores everything, so they can run unobserved.
class Listener {
public:
    virtual ~Listener() = default;

    // What changes on the shown floor; nothing is reported of the others. Creatures, devices and
    // doggies go by their index in their list.

    virtual void show_adv_slot(Place /*at*/, int /*slot*/, int /*pro*/, bool /*followed*/) {}
    virtual void clear_adv_slot(Place /*at*/, int /*slot*/) {}
    virtual void show_adv_dead(Place /*at*/, int /*slot*/) {}
    virtual void show_adv_light(Place /*at*/, int /*slot*/) {}
    /// The share of its hit points or, while it is not `alive`, of its wait for revival.
    virtual void set_creature_bar(int /*index*/, bool /*alive*/, double /*fraction*/) {}
    virtual void set_device_bar(Device_kind /*kind*/, int /*index*/, double /*fraction*/) {}
    virtual void set_doggy_point(Doggy_kind /*kind*/, int /*index*/, bool /*alive*/) {}
    virtual void set_room_bar(Place /*at*/, double /*fraction*/) {}
    virtual void show_room_broken(Place /*at*/) {}
    virtual void play(Tick_sound /*sound*/) {}

    // Comings and goings on any floor. The position is the floor's count with the adventurer on it.

    virtual void show_floor_dot(int /*floor*/, int /*position*/) {}
    virtual void hide_floor_dot(int /*floor*/, int /*position*/) {}

    /// The followed adventurer has taken a stair to another floor of the dungeon.
    virtual void follow_to_floor(int /*from*/, int /*to*/) {}
    /// The rules have set `trace_idd` and `now_floor` to follow a thief, in the middle of the tick.
    virtual void set_trace_adv() {}

    virtual void show_hint(Hint /*hint*/) {}
    /// The listener credits the reward when the player dismisses its notice.
    virtual void show_reward(Reward /*reward*/) {}
    /// The dungeon has been upgraded, and `now_bg` names its next tune.
    virtual void upgrade_change_bg() {}
    virtual void acc_time_changed() {}

    /// Everyone has acted and the newcomer has arrived. Only the autosave and the decay are still to come.
    virtual void tick_played() {}
    virtual void save_game() {}
};

} // namespace quarnel
