#pragma once

#include "actions/refusal.h"
#include "model/world.h"

namespace quarnel {

/// Corridor and rock count as unbuilt: only they can be built over.
bool is_unbuilt(Room_kind kind);

/// Builds a room on an unbuilt cell. A stair brings its partners, and may dig a new floor, so no
/// reference to a cell survives this.
Refusal check_area_ok(World& world, Room_kind kind, Place at);

/// Demolishes a built room with all that it holds, and leaves a corridor.
Refusal clear_area(World& world, Place at);

} // namespace quarnel
