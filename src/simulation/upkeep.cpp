/*
 * Advances the timers of creatures, devices and doggies by one tick and pays for what they
 * restore. A refused payment leaves the state as it is, so the same thing asks again next tick.
 * Within each list, lower indexes get to pay first.
 */
#include "simulation/upkeep.h"

#include "model/arithmetic.h"

#include <algorithm>

namespace quarnel {
namespace {

void heal_creature(Tick& tick, int index) {
    World& world = tick.world;
    qn_creature& owned = world.creature.creature_arr[index];
    // A placed creature heals by the recovery effects of its cell, one without a place at a fixed
    // rate. At a rate of zero or less the timer stands still.
    const int rate = owned.placed() ? world.cell(owned.at).sum(Effect::c_recover) : creature_restore_rate;
    if (rate <= 0 || ++owned.running_time < creature_restore_time)
        return;
    const int full_hp = world.full_hp(owned);
    // With 80 full hit points and a rate of 25, each round adds 20, and a creature at 70 stops at
    // 80.
    add_up_to(owned.hp, percent_of(full_hp, std::min(rate, 100)), full_hp);
    owned.running_time = 0;
    tick.show_creature_bar(index);
}

void revive_creature(Tick& tick, int index) {
    World& world = tick.world;
    qn_creature& dead = world.creature.creature_arr[index];
    add_to_count(dead.running_time, 1);
    if (dead.running_time >= dead.revival_wait()) {
        // The timer stays past the wait when the payment fails, so the revival goes through on the
        // first tick that can afford it.
        if (!world.try_pay(dead.cost))
            return;
        dead.hp = world.full_hp(dead);
        // The same counter times healing while the creature lives, so it must start again from
        // zero.
        dead.running_time = 0;
    }
    tick.show_creature_bar(index);
}

void recharge_device(Tick& tick, Device_kind kind, int index) {
    Device& device = tick.world.devices[kind][index];
    const qn_dungeon& cell = tick.world.cell(device.at);
    // running_yn records that this charge is paid for, which keeps later ticks from paying again.
    // The first step of charging follows in the same tick.
    if (!device.running_yn)
        device.running_yn = tick.world.try_pay(cell.restore_cost(kind, device.lv));
    if (!device.running_yn || device.running_time >= cell.restore_time(kind))
        return;
    ++device.running_time;
    tick.show_device_bar(kind, index);
}

void respawn_doggy(Tick& tick, Doggy_kind kind, int index) {
    qn_doggy& doggy = tick.world.doggies[kind][index];
    const qn_dungeon& cell = tick.world.cell(doggy.at);
    if (!doggy.doggy_running_yn)
        doggy.doggy_running_yn = tick.world.try_pay(cell.restore_cost(kind));
    // The order of the tests matters: the timer moves only for a doggy that is paid for and not
    // alive.
    if (!doggy.doggy_running_yn || doggy.live_yn || ++doggy.running_time < cell.restore_time(kind))
        return;
    doggy.hp = doggy_rules[kind].hp;
    doggy.live_yn = true;
    tick.show_doggy_point(kind, index);
}

} // namespace

void run_upkeep(Tick& tick) {
    const World& world = tick.world;
    for (int index = 0; index < std::ssize(world.creature.creature_arr); ++index) {
        if (world.creature.creature_arr[index].alive())
            heal_creature(tick, index);
        else
            revive_creature(tick, index);
    }
    for (const Device_kind kind : device_kinds)
        for (int index = 0; index < std::ssize(world.devices[kind]); ++index)
            recharge_device(tick, kind, index);
    for (const Doggy_kind kind : doggy_kinds)
        for (int index = 0; index < std::ssize(world.doggies[kind]); ++index)
            respawn_doggy(tick, kind, index);
}

} // namespace quarnel
