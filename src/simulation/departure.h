#pragma once

#include "simulation/tick.h"

// A death and a flight by light each take two ticks, so that the player sees them for one.

namespace quarnel {

/// Closes every adventurer's turn: it may decide to flee, drops its spoils if it has just been killed,
/// and gives up its slot if it fell or fled in the tick before.
void end_turn(Tick& tick, qn_advanturer& adventurer);

/// Takes out the dead, the fled and those on the surface, and moves the killed and the fleeing on a stage.
void remove_departed(Tick& tick);

} // namespace quarnel
