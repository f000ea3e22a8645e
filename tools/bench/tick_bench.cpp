#include "scenarios/worlds.h"
#include "simulation/simulation.h"

#include <benchmark/benchmark.h>

namespace quarnel {
namespace {

/// Long enough for every device to charge and fire, and too short for the crowd to thin out much.
constexpr int ticks_per_run = 100;

/// One tick, with no display and no autosave. That of the large world must stay under 1 ms.
void tick(benchmark::State& state, World (*make_world)()) {
    const World start = make_world();
    World world;
    Dice dice;
    Listener unheard;
    double adventurers = 0;
    while (state.KeepRunningBatch(ticks_per_run)) {
        state.PauseTiming();
        world = start;
        Simulation simulation(world, dice, unheard);
        state.ResumeTiming();
        for (int count = 0; count < ticks_per_run; ++count) {
            simulation.tick();
            adventurers += static_cast<double>(world.adv.adv_arr.size());
        }
    }
    state.counters["adventurers"] = {adventurers, benchmark::Counter::kAvgIterations};
}

BENCHMARK_CAPTURE(tick, ordinary, ordinary_world)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(tick, large, large_world)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quarnel
