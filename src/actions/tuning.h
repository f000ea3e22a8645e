#pragma once

#include "model/world.h"

#include <vector>

// Tuning is free and is never refused with a hint. Each action says whether it changed anything.

namespace quarnel {

/// The devices of one kind in a room, in their order. They last until a room is built or demolished.
std::vector<Device*> devices_at(World& world, Device_kind kind, Place at);
/// Likewise the doggies of a kennel.
std::vector<qn_doggy*> pack_at(World& world, Doggy_kind kind, Place at);

/// Raises or lowers the level of a trap or a deadly trap by one.
bool change_trap_lv(World& world, Device_kind kind, Device& trap, Op op);

/// Moves up to `points` from a doggy's defence to its attack, or back if negative; each keeps at least 1.
bool shift_doggy_points(qn_doggy& doggy, int points);

bool switch_doggy(World& world, Doggy_kind kind, qn_doggy& doggy, bool open_yn);

} // namespace quarnel
