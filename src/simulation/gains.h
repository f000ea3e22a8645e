#pragma once

#include "simulation/tick.h"

// What each side wins from the other: experience, satisfaction, items and resources.

namespace quarnel {

/// Gives the creature at `index` experience for the `damage` that it dealt, and at most one level.
void get_expp(Tick& tick, int index, const qn_advanturer& victim, int damage);

/// What satisfies an adventurer.
enum class Feat { creature_killed = 1, trap_evaded, doggy_killed, new_floor };

/// A killed creature counts as many `times` as it has levels.
void get_sati(qn_advanturer& adventurer, Feat feat, int times = 1);

/// Hands an adventurer an item, with the hit points that it brings.
void give_item(const World& world, qn_advanturer& adventurer, int item);

void adv_drop_resource(Tick& tick, const qn_advanturer& killed);
/// The player gets the item that it carried, if any.
void adv_drop_eq(Tick& tick, const qn_advanturer& killed);

void creature_drop_resource(World& world);
void doggy_drop_resource(World& world);

} // namespace quarnel
