#pragma once

#include "simulation/tick.h"

namespace quarnel {

/// May let one newcomer in at the entrance, as strong as the dungeon's force calls for. Says whether
/// one came.
bool spawn_adventurer(Tick& tick);

} // namespace quarnel
