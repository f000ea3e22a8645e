#pragma once

#include "actions/bosses.h"
#include "actions/creatures.h"

#include <variant>

namespace quarnel {

struct Browsing {};

/// What the roster was opened for: just to look, or to choose a creature for a room or for a title.
using Creature_target = std::variant<Browsing, Creature_slot, Boss_slot>;

} // namespace quarnel
