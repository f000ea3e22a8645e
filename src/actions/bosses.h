#pragma once

#include "model/world.h"

namespace quarnel {

/// One of the five titles: `last_boss`, or that of a general.
struct Boss_slot {
    int number = last_boss;
};

/// Null if nobody holds the title.
qn_creature* holder_of(World& world, Boss_slot slot);

/// Gives the creature at `index` the title. It loses any that it had, and so does the title's holder.
void check_creature_promotion(World& world, int index, Boss_slot slot);
/// Demotes the title's holder, if there is one.
void clear_promotion(World& world, Boss_slot slot);

} // namespace quarnel
