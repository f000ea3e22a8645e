#include "simulation/simulation.h"

namespace quarnel {

void Simulation::run_progression(bool /*unlock_can_run_yn*/) {}

void Simulation::tick() {
    listener_.tick_played();
}

} // namespace quarnel
