#pragma once

#include "simulation/tick.h"

namespace quarnel {

/// Heals and revives the creatures, recharges the devices and brings back the doggies. When resources
/// are short, they are served in that order.
void run_upkeep(Tick& tick);

} // namespace quarnel
