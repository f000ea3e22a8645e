#include "scenarios/worlds.h"
#include "shell/saved_game.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <unistd.h>

namespace quarnel {
namespace {

namespace fs = std::filesystem;

template <typename Work>
double seconds_for(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string saved_form(const World& world) {
    std::string json;
    Data::write(world, {}, json);
    return json;
}

/// A whole save. `times_commit` compares it with compressing and writing the same bytes; it must stay
/// under 4.
void save(benchmark::State& state, World (*make_world)()) {
    const World world = make_world();
    const std::string json = saved_form(world);
    const fs::path folder = fs::temp_directory_path() / ("quarnel-bench-" + std::to_string(::getpid()));
    Store store(folder);
    Saved_game saved(store);

    double saving = 0;
    double committing = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = seconds_for([&] { saved.Save_game(world); });
        state.SetIterationTime(seconds);
        saving += seconds;
        committing += seconds_for([&] {
            if (store.commit(json))
                state.SkipWithError("cannot write the store");
        });
    }
    state.counters["json_bytes"] = static_cast<double>(json.size());
    state.counters["times_commit"] = saving / committing;
    fs::remove_all(folder);
}

/// Parsing, checking and filling the world.
void load(benchmark::State& state, World (*make_world)()) {
    const std::string json = saved_form(make_world());
    World world;
    for ([[maybe_unused]] auto iteration : state)
        if (Data::read(json, world).outcome != Load_result::Outcome::loaded)
            state.SkipWithError("the save does not load");
}

BENCHMARK_CAPTURE(save, ordinary, ordinary_world)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(save, large, large_world)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, ordinary, ordinary_world)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, large, large_world)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quarnel
