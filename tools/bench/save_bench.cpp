#include "model/json_heading.h"
#include "scenarios/worlds.h"
#include "shell/saved_game.h"
#include "support/stopwatch.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace quarnel {
namespace {

std::string saved_form(const World& world) {
    std::string json;
    Data::write(world, {}, json);
    return json;
}

/// The ordinary world, its dungeon named with ten million quotes, each of which a save escapes.
World quoted_world() {
    World world = ordinary_world();
    world.text_dungeon_name.assign(10'000'000, '"');
    return world;
}

/// A whole save, to its file. `times_commit` compares it with compressing and writing the same bytes; it
/// must stay under 4. `frame_ms` is what the frame that saves spends on it, the file being written meanwhile.
void save(benchmark::State& state, World (*make_world)()) {
    const World world = make_world();
    const std::string json = saved_form(world);
    const Temp_folder folder;
    Store store(folder.path());
    Saved_game saved(store);

    double saving = 0;
    double in_frame = 0;
    double committing = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = seconds_for([&] {
            in_frame += seconds_for([&] { saved.Save_game(world); });
            saved.finish_saving();
        });
        state.SetIterationTime(seconds);
        saving += seconds;
        committing += seconds_for([&] { store.commit(json); });
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["json_bytes"] = static_cast<double>(json.size());
    state.counters["times_commit"] = saving / committing;
    state.counters["frame_ms"] = in_frame / iterations * 1000;
}

/// Parsing, checking and filling the world.
void load(benchmark::State& state, World (*make_world)()) {
    const std::string json = saved_form(make_world());
    World world;
    for ([[maybe_unused]] auto iteration : state)
        if (Data::read(json, world).outcome != Load_result::Outcome::loaded)
            state.SkipWithError("the save does not load");
}

/// Reading the version from text past a store's cap, which a start does to the end of the text: nesting, and
/// a string.
void skim(benchmark::State& state, char filling) {
    const std::string text =
        "{\"zz\":" + std::string(filling == 'x' ? 1 : 0, '"') + std::string(Store::usual_cap, filling);
    for ([[maybe_unused]] auto iteration : state) {
        Heading_skimmer skimmer;
        skimmer.take(text);
        benchmark::DoNotOptimize(skimmer.finish());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(save, ordinary, ordinary_world)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(save, large, large_world)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(save, long_named, long_named_world)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(save, quoted, quoted_world)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, ordinary, ordinary_world)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, large, large_world)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(skim, brackets, '[')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(skim, a_name, 'x')->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quarnel
