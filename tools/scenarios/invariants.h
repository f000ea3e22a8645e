#pragma once

#include "model/world.h"

#include <string>
#include <vector>

namespace quarnel {

/// What is wrong with the world's bookkeeping, a line for each fault. Between two ticks it is empty for
/// every world that play can reach.
std::vector<std::string> broken_invariants(const World& world);

} // namespace quarnel
