#pragma once

#include "model/world.h"

namespace quarnel {

// How full the bars are, for the tick's reports and for a full drawing of the board alike.

/// Its hit points or, while it is dead, its wait for revival.
double creature_bar(const World& world, const qn_creature& owned);
/// Full exactly when the device can fire.
double device_bar(const World& world, Device_kind kind, const Device& device);
double room_bar(const qn_dungeon& cell);

} // namespace quarnel
