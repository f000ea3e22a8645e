#pragma once

#include "model/world.h"
#include "simulation/listener.h"

// The score, and the lasting progress that it earns.

namespace quarnel {

/// Works out the score, and how many adventurers the reputation draws.
void count_score(World& world);

/// Before the game is passed: fires the first milestone that the score has reached, if one is due.
/// The last one passes the game.
void run_unlock_events(World& world, Listener& listener);

/// After it: fires the first reward that is due, and records the difficulty that has been mastered.
void run_upgrade_events(World& world, Listener& listener);

} // namespace quarnel
