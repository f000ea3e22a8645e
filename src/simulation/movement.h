#pragma once

#include "simulation/tick.h"

namespace quarnel {

/// A route longer than this loses the part that its adventurer can never retrace.
constexpr int long_route = 1000;

/// Takes one step, or stays. An adventurer explores depth first, retraces its route when it is satisfied
/// or finds nothing new, and wanders when it is feared or has lost its route.
void move_adventurer(Tick& tick, qn_advanturer& adventurer);

} // namespace quarnel
