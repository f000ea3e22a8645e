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

/// Reading the heading of a text at the store's cap that never gives it: nesting, and a string.
void skim(benchmark::State& state, char filling) {
    const std::string text =
        "{\"zz\":" + std::string(filling == 'x' ? 1 : 0, '"') + std::string(Store::usual_cap, filling);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(heading_of(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

/// What a start reads of a store that holds the text: `ns_per_byte` is of the whole text.
void read_store(benchmark::State& state, const std::string& json) {
    const Temp_folder folder;
    Store store(folder.path());
    store.commit(json);

    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        World loaded;
        bool loads = false;
        seconds += seconds_for(
            [&] { loads = Data::read(store.read().text, loaded).outcome == Load_result::Outcome::loaded; });
        if (!loads)
            state.SkipWithError("the store does not load");
    }
    const auto bytes = static_cast<double>(json.size());
    state.counters["json_bytes"] = bytes;
    state.counters["ns_per_byte"] = seconds * 1e9 / (bytes * static_cast<double>(state.iterations()));
}

enum class Named { dungeon, creature };

/// The ordinary game, the dungeon or its first creature named with as many of one escape as the argument
/// says. The dungeon's name stands ahead of the version; a creature's within a list that the parse passes
/// over at a glance, to parse it as the load reads it.
void read_name(benchmark::State& state, std::string_view escape, Named named) {
    World world = ordinary_world();
    std::string& name =
        named == Named::dungeon ? world.text_dungeon_name : world.creature.creature_arr.at(0).namee;
    name = "name";
    std::string json = saved_form(world);
    std::string escapes;
    escapes.reserve(escape.size() * static_cast<std::size_t>(state.range(0)));
    for (std::int64_t each = 0; each < state.range(0); ++each)
        escapes += escape;
    json.replace(json.find("\"name\""), 6, '"' + escapes + '"');
    read_store(state, json);
}

/// The ordinary game, its first adventurer with as many more steps as the argument says: three lists of
/// small numbers, within a list that the parse passes over at a glance.
void read_route(benchmark::State& state) {
    World world = ordinary_world();
    std::vector<Place>& route = world.adv.adv_arr.at(0).route;
    route.insert(route.end(), static_cast<std::size_t>(state.range(0)), route.back());
    read_store(state, saved_form(world));
}

BENCHMARK_CAPTURE(save, ordinary, ordinary_world)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(save, large, large_world)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(save, long_named, long_named_world)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(save, quoted, quoted_world)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, ordinary, ordinary_world)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, large, large_world)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(skim, brackets, '[')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(skim, a_name, 'x')->Unit(benchmark::kMillisecond);
/// From 10^5 to 10^7 of what the row repeats, so that a loop over the text shows that it is linear in it.
void tenfold_steps(benchmark::internal::Benchmark* row) {
    row->RangeMultiplier(10)->Range(100'000, 10'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(read_name, dungeon_backslashes, R"(\\)", Named::dungeon)->Apply(tenfold_steps);
BENCHMARK_CAPTURE(read_name, dungeon_quotes, R"(\")", Named::dungeon)->Apply(tenfold_steps);
BENCHMARK_CAPTURE(read_name, dungeon_u_escapes, R"(\u540d)", Named::dungeon)->Apply(tenfold_steps);
BENCHMARK_CAPTURE(read_name, creature_quotes, R"(\")", Named::creature)->Apply(tenfold_steps);
BENCHMARK_CAPTURE(read_name, creature_brackets, "]}", Named::creature)->Apply(tenfold_steps);
BENCHMARK(read_route)->Apply(tenfold_steps);

} // namespace
} // namespace quarnel
