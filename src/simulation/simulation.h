#pragma once

#include "model/dice.h"
#include "model/world.h"
#include "simulation/listener.h"

namespace quarnel {

/// Runs the dungeon. It keeps only the counters that start afresh whenever a game is opened.
class Simulation {
public:
    Simulation(World& world, Dice& dice, Listener& listener)
        : world_(world), dice_(dice), listener_(listener) {}

    /// Once a frame: fires at most one progression event. A score milestone waits while
    /// `unlock_can_run_yn` is false; the rewards after passing don't.
    void run_progression(bool unlock_can_run_yn);

    /// Upkeep, a turn for each adventurer, the departures, the score and perhaps a newcomer.
    void tick();

private:
    World& world_;
    Dice& dice_;
    Listener& listener_;
    int speed_save_ = 0;         ///< ticks since the last autosave
    int reputation_time_ = 0;    ///< ticks since the reputation last decayed with time
    int reputation_adv_num_ = 0; ///< arrivals since it last decayed with their number
};

} // namespace quarnel
