#pragma once

#include "simulation/tick.h"

namespace quarnel {

/// However often an adventurer is strengthened or weakened, its attack and defence stay from 1 to this.
constexpr int most_adv_points = 1'000'000;

/// Fires the first charged one of the cell's `count` devices on the adventurer, and so spends it.
void meet_device(Tick& tick, qn_advanturer& adventurer, Device_kind kind, int count);

} // namespace quarnel
