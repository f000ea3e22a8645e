#pragma once

namespace quarnel {

struct World;

// What a loaded world must hold beyond the bounds of each number, before the game indexes or divides by it.
// Both throw `Damage`.

/// Everything stands on a cell that exists, and the fields of each record agree.
void check_records(const World& world);

/// Each floor's list names exactly the adventurers on that floor.
void check_floor_lists(const World& world);

} // namespace quarnel
