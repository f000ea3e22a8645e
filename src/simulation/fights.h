#pragma once

#include "simulation/tick.h"

// A tick brings one exchange with each opponent: its blow and, if the adventurer still lives, one back.
// Both operations say whether the adventurer was held up, and so kept from the room's item.

namespace quarnel {

/// Fights the first living creatures of the cell, one for each of its `slots`. Killing any breaks through.
bool fight_creatures(Tick& tick, qn_advanturer& adventurer, int slots);

/// Fights the first doggy of the cell that is alive and switched on.
bool fight_doggy(Tick& tick, qn_advanturer& adventurer, Doggy_kind kind);

} // namespace quarnel
