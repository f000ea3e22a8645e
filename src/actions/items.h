#pragma once

#include "actions/refusal.h"
#include "model/world.h"

namespace quarnel {

/// Lays an item in a room, taking it from wherever it lay. One that lay there goes back to the player.
Refusal check_equip(World& world, int item, Place at);

} // namespace quarnel
