#include "driver/driver.h"
#include "model/data.h"
#include "model/version.h"
#include "platform/store.h"
#include "scenarios/worlds.h"
#include "support/stopwatch.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// A start of the store that each row describes, against an honest game's: whatever a file holds, a start
// should cost no more for each byte of its text than a game's own text costs. `ns_per_byte` and
// `bytes_per_byte` are what a start adds to the time and the peak resident memory of one with no files, for
// each byte of text that its files hold together; `x_honest_time` and `x_honest_memory` compare them with the
// honest game's. One row alone, with the two it is compared with: --benchmark_filter=start/hp_19M/

namespace quarnel {
namespace {

enum class Holds {
    nothing,
    honest_game, ///< of 4,000 floors and 4,000 creatures, some 105 MB of text
    filled_save, ///< an ordinary game's text, with one piece given again and again up to the cap
    long_route,  ///< an ordinary game whose first adventurer has as long a route as the cap holds
    empty_blocks ///< a zstd frame that never ends, and unpacks to nothing
};

enum class Role { baseline, yardstick, crafted };

/// Where a filling goes, each text looked for after the last, and the piece that it gives again and again.
struct Filling {
    std::array<std::string_view, 3> after{};
    std::string_view piece;
    bool older = false;     ///< in a save of the version before this one, whose records may lack fields
    bool cut_short = false; ///< without its last byte, so that the parse of the whole fails at its end
};

constexpr Filling hp_again{{"\"adv_arr\"", "\"hp\"", ","}, "\"hp\":1,"};
// The first of the key is the top's, ahead of the adventurers.
constexpr Filling max_floor_again{{"\"max_floor\"", ","}, "\"max_floor\":1,"};
constexpr Filling tiny_steps{{"\"adv_arr\"", "\"route_x\"", "["}, "1,"};
constexpr Filling empty_records{{"\"creature_arr\"", "[0,"}, "{},"};
constexpr Filling empty_floors{{"\"dungeon_arr\"", "["}, "[],"};
// Whole creatures of small values, with their fields in order and reversed.
constexpr Filling small_creatures{
    {"\"creature_arr\"", "[0,"},
    R"({"star":1,"sortt":1,"pic":1,"namee":"","hp":0,"max_hp":1,"add_hp":0,"atk":1,"def":0,"shop_yn":true,)"
    R"("hp_adv":0,"atk_adv":0,"def_adv":0,"boss":0,"syn_class":1,"syn_couple":0,"syn_target":0,"lv":1,)"
    R"("expp":0,"bone":0,"soul":0,"resentment":0,"at_floor":0,"at_x":0,"at_y":0,"at_order":0,)"
    R"("running_time":0,"dead_time":0},)"};
constexpr Filling reversed_creatures{
    {"\"creature_arr\"", "[0,"},
    R"({"dead_time":0,"running_time":0,"at_order":0,"at_y":0,"at_x":0,"at_floor":0,"resentment":0,"soul":0,)"
    R"("bone":0,"expp":0,"lv":1,"syn_target":0,"syn_couple":0,"syn_class":1,"boss":0,"def_adv":0,)"
    R"("atk_adv":0,"hp_adv":0,"shop_yn":true,"def":0,"atk":1,"add_hp":0,"max_hp":1,"hp":0,"namee":"",)"
    R"("pic":1,"sortt":1,"star":1},)"};
// Each creature with only the fields that a blank would break.
constexpr Filling sparse_creatures{{"\"creature_arr\"", "[0,"},
                                   R"({"star":1,"sortt":1,"pic":1,"max_hp":1,"atk":1,"syn_class":1,"lv":1},)",
                                   true};
// The same, which the parse then reads again to find the first fault of the list that it passed over.
constexpr Filling sparse_creatures_cut{sparse_creatures.after, sparse_creatures.piece, true, true};

struct Row {
    const char* name;
    Holds holds;
    Role role = Role::crafted;
    Filling filling{};            ///< of a filled save
    bool both_files = false;      ///< the same file as the save and as its backup
    std::size_t packed_bytes = 0; ///< of empty blocks
};

constexpr std::size_t gigabyte = 1'000'000'000;

/// Of each row, on a machine whose speed varies from one second to the next.
constexpr int runs = 4;

const Row rows[] = {
    {.name = "empty", .holds = Holds::nothing, .role = Role::baseline},
    {.name = "honest_4000_floors", .holds = Holds::honest_game, .role = Role::yardstick},
    {.name = "hp_19M", .holds = Holds::filled_save, .filling = hp_again},
    {.name = "hp_19M_both", .holds = Holds::filled_save, .filling = hp_again, .both_files = true},
    {.name = "max_floor_9.6M", .holds = Holds::filled_save, .filling = max_floor_again},
    {.name = "max_floor_9.6M_both",
     .holds = Holds::filled_save,
     .filling = max_floor_again,
     .both_files = true},
    {.name = "route_67M", .holds = Holds::filled_save, .filling = tiny_steps},
    {.name = "route_67M_both", .holds = Holds::filled_save, .filling = tiny_steps, .both_files = true},
    {.name = "empty_records_44M", .holds = Holds::filled_save, .filling = empty_records},
    {.name = "empty_floors_44M", .holds = Holds::filled_save, .filling = empty_floors},
    {.name = "small_creatures_430k", .holds = Holds::filled_save, .filling = small_creatures},
    {.name = "reversed_creatures_430k", .holds = Holds::filled_save, .filling = reversed_creatures},
    {.name = "sparse_creatures_1.9M_older", .holds = Holds::filled_save, .filling = sparse_creatures},
    {.name = "sparse_creatures_1.9M_cut_short", .holds = Holds::filled_save, .filling = sparse_creatures_cut},
    {.name = "route_22M_that_loads", .holds = Holds::long_route},
    {.name = "empty_blocks_1GB", .holds = Holds::empty_blocks, .packed_bytes = gigabyte},
    {.name = "empty_blocks_3GB", .holds = Holds::empty_blocks, .packed_bytes = 3 * gigabyte},
};

std::string saved_form(const World& world) {
    std::string json;
    Data::write(world, {}, json);
    return json;
}

/// The ordinary game's text, with as many of the piece where the filling goes as the cap leaves room for.
std::optional<std::string> filled_save(const Filling& filling) {
    std::string text = saved_form(ordinary_world());
    std::size_t at = 0;
    for (const std::string_view each : filling.after)
        if (!each.empty()) {
            at = text.find(each, at);
            if (at == std::string::npos)
                return std::nullopt;
            at += each.size();
        }
    std::string pieces;
    const std::size_t count = (Store::usual_cap - text.size()) / filling.piece.size();
    pieces.reserve(count * filling.piece.size());
    for (std::size_t each = 0; each < count; ++each)
        pieces += filling.piece;
    text.insert(at, pieces);
    if (filling.older) {
        const std::string version = "\"version_num_3\":" + std::to_string(version_num_3);
        const std::size_t found = text.find(version);
        if (found == std::string::npos)
            return std::nullopt;
        text.replace(found, version.size(), "\"version_num_3\":" + std::to_string(version_num_3 - 1));
    }
    if (filling.cut_short)
        text.pop_back();
    return text;
}

/// The ordinary game, with as many more steps of its first adventurer's latest as the cap leaves room for.
std::string long_route() {
    World world = ordinary_world();
    std::vector<Place>& route = world.adv.adv_arr.at(0).route;
    const std::size_t before = saved_form(world).size();
    constexpr std::size_t sample = 1000;
    route.insert(route.end(), sample, route.back());
    const std::size_t step_bytes = (saved_form(world).size() - before) / sample;
    route.insert(route.end(), (Store::usual_cap - before) / step_bytes - sample, route.back());
    return saved_form(world);
}

/// A frame header that gives no size, then raw blocks of nothing, none of them the last.
bool write_empty_blocks(const std::filesystem::path& file, std::size_t size) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (descriptor < 0)
        return false;
    // The magic number; no size, checksum or dictionary; a window of 1 KB.
    const std::string header("\x28\xB5\x2F\xFD\x00\x00", 6);
    bool written = ::write(descriptor, header.data(), header.size()) == std::ssize(header);
    // Three bytes of 0 head a raw block of size 0 that is not the last.
    const std::string zeros(std::size_t{3} << 20, '\0');
    for (std::size_t left = (size - header.size()) / 3 * 3; written && left > 0;) {
        const std::size_t piece = std::min(left, zeros.size());
        written = ::write(descriptor, zeros.data(), piece) == static_cast<ssize_t>(piece);
        left -= piece;
    }
    return ::close(descriptor) == 0 && written;
}

/// Makes the row's files in the folder, and gives the bytes of text that they hold; nothing if it can't.
std::optional<std::size_t> make_files(const Row& row, const std::filesystem::path& folder) {
    Store store(folder);
    std::string text;
    switch (row.holds) {
    case Holds::nothing: return 0;
    case Holds::empty_blocks:
        if (!write_empty_blocks(store.path(), row.packed_bytes))
            return std::nullopt;
        return 0;
    case Holds::honest_game: text = saved_form(deep_world(4000, 4000)); break;
    case Holds::long_route: text = long_route(); break;
    case Holds::filled_save:
        if (auto filled = filled_save(row.filling))
            text = *std::move(filled);
        else
            return std::nullopt;
        break;
    }
    store.commit(text);
    if (row.both_files)
        store.commit(text, Store::Copy::backup);
    return text.size() * (row.both_files ? 2 : 1);
}

/// What a child gave back, and its peak resident memory.
struct From_child {
    double value = 0;
    double peak_bytes = 0;
};

/// Runs the work in a child of its own, so that its peak memory is its own, and gives what it returned.
template <typename Work>
std::optional<From_child> in_child(Work work) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        int status = 1;
        try {
            if (const std::optional<double> value = work())
                status = ::write(pipe_ends[1], &*value, sizeof *value) == sizeof *value ? 0 : 1;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        // Neither the parent's nor the game's ends are run: the child's work is all done.
        ::_exit(status);
    }
    ::close(pipe_ends[1]);
    From_child given;
    const bool read =
        child > 0 && ::read(pipe_ends[0], &given.value, sizeof given.value) == sizeof given.value;
    ::close(pipe_ends[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !read || status != 0)
        return std::nullopt;
    given.peak_bytes = static_cast<double>(usage.ru_maxrss) * 1024;
    return given;
}

/// A row's start: the lowest time and the lowest peak of `runs`.
struct Figures {
    double seconds = 0;
    double peak_bytes = 0;
    double text_bytes = 0;
    double packed_bytes = 0;
    double set_aside = 0; ///< the files that the start found damaged
};

/// The bytes of the files in the folder, and how many of them were set aside as damaged.
std::pair<double, double> files_in(const std::filesystem::path& folder) {
    double bytes = 0;
    double set_aside = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        bytes += static_cast<double>(file.file_size());
        set_aside += file.path().extension().string().starts_with(".damaged") ? 1 : 0;
    }
    return {bytes, set_aside};
}

/// A row's files, made once.
struct Made {
    Temp_folder folder;
    double text_bytes = 0;
};

std::unique_ptr<const Made> made_files(const Row& row) {
    auto made = std::make_unique<Made>();
    const auto text = in_child([&]() -> std::optional<double> {
        const auto bytes = make_files(row, made->folder.path());
        return bytes ? std::optional(static_cast<double>(*bytes)) : std::nullopt;
    });
    if (!text)
        return nullptr;
    made->text_bytes = text->value;
    return made;
}

/// The driver's start and six frames on the files, in a folder of their own, since it sets a damaged file
/// aside and writes a backup.
std::optional<Figures> one_start(const Made& made) {
    const Temp_folder folder;
    for (const auto& file : std::filesystem::directory_iterator(made.folder.path()))
        std::filesystem::create_hard_link(file.path(), folder.path() / file.path().filename());
    const auto start = in_child([&]() -> std::optional<double> {
        return seconds_for([&] {
            Driver driver({.store_folder = folder.path()});
            driver.start();
            driver.frames(6);
        });
    });
    if (!start)
        return std::nullopt;
    return Figures{.seconds = start->value,
                   .peak_bytes = start->peak_bytes,
                   .text_bytes = made.text_bytes,
                   .packed_bytes = files_in(made.folder.path()).first,
                   .set_aside = files_in(folder.path()).second};
}

/// The figures of a row and of the two that it is compared with, measured in turn, so that a spell of a slow
/// machine costs each of them alike.
struct Compared {
    Figures empty;
    Figures honest;
    Figures row;
};

/// The references' files are made once in a run, whichever rows it takes.
const Made* reference_files(Role role) {
    static const std::unique_ptr<const Made> baseline = made_files(rows[0]);
    if (role == Role::baseline)
        return baseline.get();
    static const std::unique_ptr<const Made> yardstick = made_files(rows[1]);
    return yardstick.get();
}

std::optional<Compared> measured(const Row& row) {
    const Made* const empty = reference_files(Role::baseline);
    const Made* const honest = reference_files(Role::yardstick);
    const std::unique_ptr<const Made> crafted = row.role == Role::crafted ? made_files(row) : nullptr;
    const Made* const own = row.role == Role::crafted ? crafted.get() : nullptr;
    if (!empty || !honest || (row.role == Role::crafted && !own))
        return std::nullopt;
    std::optional<Compared> lowest;
    for (int run = 0; run < runs; ++run) {
        // A reference is its own row.
        std::optional<Figures> figures[] = {one_start(*empty), one_start(*honest), std::nullopt};
        figures[2] = own ? one_start(*own) : row.role == Role::baseline ? figures[0] : figures[1];
        for (const auto& each : figures)
            if (!each)
                return std::nullopt;
        if (!lowest) {
            lowest = Compared{*figures[0], *figures[1], *figures[2]};
            continue;
        }
        Figures* const kept[] = {&lowest->empty, &lowest->honest, &lowest->row};
        for (std::size_t which = 0; which < 3; ++which) {
            kept[which]->seconds = std::min(kept[which]->seconds, figures[which]->seconds);
            kept[which]->peak_bytes = std::min(kept[which]->peak_bytes, figures[which]->peak_bytes);
        }
    }
    return lowest;
}

/// Time and peak memory, and for each byte of text what they add to an empty start's, against the honest
/// game's.
void start(benchmark::State& state, const Row& row) {
    for ([[maybe_unused]] auto iteration : state) {
        const std::optional<Compared> compared = measured(row);
        if (!compared) {
            state.SkipWithError("a store could not be made, or a start failed");
            return;
        }
        const Figures* const empty = &compared->empty;
        const Figures* const honest = &compared->honest;
        const Figures* const figures = &compared->row;
        state.SetIterationTime(figures->seconds);
        const double seconds = figures->seconds - empty->seconds;
        const double bytes = figures->peak_bytes - empty->peak_bytes;
        state.counters["peak"] = figures->peak_bytes;
        state.counters["text"] = figures->text_bytes;
        state.counters["packed"] = figures->packed_bytes;
        state.counters["extra_s"] = seconds;
        state.counters["extra_mem"] = bytes;
        state.counters["set_aside"] = figures->set_aside;
        if (figures->text_bytes == 0)
            continue;
        const double honest_ns = (honest->seconds - empty->seconds) * 1e9 / honest->text_bytes;
        const double honest_memory = (honest->peak_bytes - empty->peak_bytes) / honest->text_bytes;
        const double ns_per_byte = seconds * 1e9 / figures->text_bytes;
        const double bytes_per_byte = bytes / figures->text_bytes;
        state.counters["ns_per_byte"] = ns_per_byte;
        state.counters["bytes_per_byte"] = bytes_per_byte;
        state.counters["x_honest_time"] = ns_per_byte / honest_ns;
        state.counters["x_honest_memory"] = bytes_per_byte / honest_memory;
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const Row& row : rows)
        benchmark::RegisterBenchmark((std::string("start/") + row.name).c_str(),
                                     [&row](benchmark::State& state) { start(state, row); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    return true;
}();

} // namespace
} // namespace quarnel
