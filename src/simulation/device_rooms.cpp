/*
 * Applies a cell's traps and helpful devices to the adventurer standing there. A meeting looks for
 * a charged device, spends its charge, reports the sound and the bar, and then either rewards an
 * evasion or applies the effect of that device kind. Effects change hit points, satisfaction,
 * state, or attack and defence. Fear and blessing are a pair joined by the adventurer's state: one
 * scales its points down, and the other undoes that.
 */
#include "simulation/device_rooms.h"

#include "model/arithmetic.h"
#include "simulation/damage.h"
#include "simulation/gains.h"

#include <algorithm>

namespace quarnel {
namespace {

constexpr double fear_factor = 0.7;
constexpr double star_light_factor = 1.3;
constexpr double spring_hp_share = 0.5;
constexpr double spring_sati_share = 0.1;
constexpr double melody_sati_share = 0.2;

constexpr int thief = 5;
constexpr int priest = 6;
constexpr int assassin = 10;
constexpr int great_priest = 11;

bool evades_traps(const qn_advanturer& adventurer) {
    return adventurer.pro == thief || adventurer.pro == assassin;
}

bool fearless(const qn_advanturer& adventurer) {
    return adventurer.pro == priest || adventurer.pro == great_priest;
}

/// Changes attack and defence, holding as many points as the item gives out of the scaling.
template <typename Scale>
void scale_points(const World& world, qn_advanturer& adventurer, Scale scale) {
    // With an attack of 50, of which the item gives 10, fear leaves 40 * 0.7 + 10 = 38, and a
    // blessing brings back 28 / 0.7 + 10 = 50. Rounding can cost a point: 42 free points become 29
    // and then 41.
    const auto scaled = [&](int points, Adv_effect effect) {
        const int held = world.carried(adventurer, effect);
        return std::clamp(nearest(scale(points - held)) + held, 1, most_adv_points);
    };
    adventurer.atk = scaled(adventurer.atk, Adv_effect::a_atk);
    adventurer.def = scaled(adventurer.def, Adv_effect::a_def);
}

void frighten(const World& world, qn_advanturer& adventurer) {
    // Without the check of the state, a second fear trap would scale the points again, and one
    // blessing could not undo both.
    if (fearless(adventurer) || adventurer.stat == Adv_state::feared)
        return;
    adventurer.stat = Adv_state::feared;
    scale_points(world, adventurer, [](double points) { return points * fear_factor; });
}

void delight(qn_advanturer& adventurer, double share) {
    add_up_to(adventurer.sati, nearest(adventurer.sati_point * share), adventurer.sati_point);
}

void bless(const World& world, qn_advanturer& adventurer) {
    add_up_to(adventurer.hp, nearest(adventurer.max_hp * spring_hp_share), adventurer.max_hp);
    delight(adventurer, spring_sati_share);
    // Only the feared had their points cut, so dividing for anyone else would strengthen them.
    if (adventurer.stat != Adv_state::feared)
        return;
    adventurer.stat = Adv_state::exploring;
    scale_points(world, adventurer, [](double points) { return points / fear_factor; });
}

void take_effect(const World& world, Device_kind kind, const Device& device, qn_advanturer& adventurer) {
    switch (kind) {
    case Device_kind::trap:
    case Device_kind::deadly_trap: wound(adventurer, get_damage(world, kind, device, adventurer)); break;
    case Device_kind::fear_trap: frighten(world, adventurer); break;
    case Device_kind::teleport_trap: adventurer.stat = Adv_state::fleeing; break;
    case Device_kind::bless_spring: bless(world, adventurer); break;
    case Device_kind::herb: adventurer.hp = adventurer.max_hp; break;
    case Device_kind::melody: delight(adventurer, melody_sati_share); break;
    case Device_kind::star_light:
        // No state marks this gain, so each star light multiplies again until the clamp in
        // scale_points stops it.
        scale_points(world, adventurer, [](double points) { return points * star_light_factor; });
        break;
    }
}

Tick_sound sound_of(Device_kind kind) {
    if (kind == Device_kind::fear_trap)
        return Tick_sound::magic_trap;
    if (kind == Device_kind::teleport_trap)
        return Tick_sound::teleport;
    return device_rules[kind].is_trap ? Tick_sound::trap : Tick_sound::recover;
}

std::optional<int> find_charged(const World& world, Device_kind kind, Place at, int count) {
    const std::vector<Device>& devices = world.devices[kind];
    // `count` falls for each device of this cell that is still charging, so the scan ends once
    // that many are seen instead of running through the whole list.
    for (int index = 0; count > 0 && index < std::ssize(devices); ++index) {
        if (devices[index].at != at)
            continue;
        if (devices[index].running_time >= world.cell(at).restore_time(kind))
            return index;
        --count;
    }
    return std::nullopt;
}

} // namespace

void meet_device(Tick& tick, qn_advanturer& adventurer, Device_kind kind, int count) {
    World& world = tick.world;
    const std::optional<int> index = find_charged(world, kind, adventurer.at, count);
    if (!index)
        return;
    Device& device = world.devices[kind][*index];
    // The charge is spent before evasion is checked, so a thief or an assassin empties the trap
    // too and still counts as triggering it.
    device.running_time = 0;
    device.running_yn = false;
    tick.raise(sound_of(kind), device.at);
    tick.show_device_bar(kind, *index);

    const bool is_trap = device_rules[kind].is_trap;
    if (is_trap)
        add_to_count(world.trap_trigger, 1);
    if (is_trap && evades_traps(adventurer))
        get_sati(adventurer, Feat::trap_evaded);
    else
        take_effect(world, kind, device, adventurer);
}

} // namespace quarnel
