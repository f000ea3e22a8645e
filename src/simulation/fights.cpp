/*
 * Trades blows between an adventurer and the defenders of its cell, with the defender striking
 * first. The damage of each blow is worked out elsewhere and applied here, and its results are
 * handed on as experience for the creature, satisfaction for the adventurer and resources for the
 * player. The two public operations pick the opponents and judge whether the adventurer was held
 * up.
 */
#include "simulation/fights.h"

#include "model/arithmetic.h"
#include "simulation/damage.h"
#include "simulation/gains.h"

#include <algorithm>

namespace quarnel {
namespace {

/// The hit points that a blow steals back for its striker.
int get_revoer(int damage, int vampire) {
    return percent_of(damage, vampire);
}

void creature_strikes(Tick& tick, int index, qn_advanturer& adventurer) {
    World& world = tick.world;
    qn_creature& owned = world.creature.creature_arr[index];
    // Capped at the hit points left, so that a blow of 80 against 30 earns experience and stolen
    // life for 30 only.
    const int damage = std::min(get_damage(world, tick.dice, owned, adventurer), adventurer.hp);
    wound(adventurer, damage);
    get_expp(tick, index, adventurer, damage);
    if (const int vampire = world.cell(owned.at).sum(Effect::c_vampire); vampire > 0) {
        // full_hp is read after get_expp, which may have raised the creature's level and with it
        // the maximum.
        add_up_to(owned.hp, get_revoer(damage, vampire), world.full_hp(owned));
        tick.show_creature_bar(index);
    }
}

void strike_creature(Tick& tick, qn_advanturer& adventurer, int index) {
    World& world = tick.world;
    qn_creature& owned = world.creature.creature_arr[index];
    const int damage = get_damage(world, tick.dice, adventurer, owned);
    owned.hp = std::max(0, owned.hp - damage);
    if (!owned.alive()) {
        add_to_count(owned.dead_time, 1);
        get_sati(adventurer, Feat::creature_killed, owned.lv);
        creature_drop_resource(world);
        tick.raise(Tick_sound::creature_dead, owned.at);
    }
    tick.show_creature_bar(index);
    if (const int vampire = world.carried(adventurer, Adv_effect::a_vampire); vampire > 0)
        add_up_to(adventurer.hp, get_revoer(damage, vampire), adventurer.max_hp);
}

void strike_doggy(Tick& tick, qn_advanturer& adventurer, Doggy_kind kind, int index) {
    World& world = tick.world;
    qn_doggy& doggy = world.doggies[kind][index];
    doggy.hp -= get_damage(world, adventurer, doggy);
    if (doggy.hp > 0)
        return;
    // With both flags down, fight_doggy passes over this doggy until they are set again.
    doggy.doggy_running_yn = doggy.live_yn = false;
    doggy.running_time = 0;
    add_to_count(world.doggy_dead, 1);
    get_sati(adventurer, Feat::doggy_killed);
    doggy_drop_resource(world);
    tick.show_doggy_point(kind, index);
}

} // namespace

bool fight_creatures(Tick& tick, qn_advanturer& adventurer, int slots) {
    const std::vector<qn_creature>& creatures = tick.world.creature.creature_arr;
    const auto guards_cell = [at = adventurer.at](const qn_creature& each) {
        return each.at == at && each.alive();
    };
    bool met = false;
    bool broke_through = false;
    // Only living creatures use up a slot, as the search skips the others before the step is
    // counted. With 2 slots and a list of dead, alive, alive, both living ones fight.
    for (auto foe = creatures.begin(); slots > 0 && adventurer.hp > 0; ++foe, --slots) {
        foe = std::find_if(foe, creatures.end(), guards_cell);
        // Leaving here also keeps the loop from stepping past the end of the list.
        if (foe == creatures.end())
            break;
        const int index = static_cast<int>(foe - creatures.begin());
        tick.raise(Tick_sound::battle, adventurer.at);
        creature_strikes(tick, index, adventurer);
        if (adventurer.hp > 0)
            strike_creature(tick, adventurer, index);
        met = true;
        // The creature was alive when it was found, so if it is dead now, this adventurer has just
        // killed it.
        broke_through = broke_through || !foe->alive();
    }
    // An adventurer that dies in the exchange counts as held up, unless it had already killed a
    // creature in this call.
    return met && !broke_through;
}

bool fight_doggy(Tick& tick, qn_advanturer& adventurer, Doggy_kind kind) {
    const std::vector<qn_doggy>& doggies = tick.world.doggies[kind];
    const auto foe = std::ranges::find_if(doggies, [at = adventurer.at](const qn_doggy& each) {
        return each.at == at && each.open_yn && each.live_yn;
    });
    if (foe == doggies.end())
        return false;
    tick.raise(Tick_sound::battle, adventurer.at);
    wound(adventurer, get_damage(tick.world, *foe, adventurer));
    if (adventurer.hp > 0)
        strike_doggy(tick, adventurer, kind, static_cast<int>(foe - doggies.begin()));
    // Unlike a creature, a doggy holds the adventurer up even if it dies in the exchange.
    return true;
}

} // namespace quarnel
