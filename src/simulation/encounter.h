#pragma once

#include "simulation/tick.h"

namespace quarnel {

/// The adventurer meets what its room holds, or strikes a breakable room, and then takes the room's
/// item if nothing holds it up.
void meet_room(Tick& tick, qn_advanturer& adventurer);

} // namespace quarnel
