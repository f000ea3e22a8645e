#include "driver/driver.h"
#include "platform/sdl/offscreen.h"
#include "scenarios/tour.h"
#include "scenarios/worlds.h"
#include "support/stopwatch.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

namespace quarnel {
namespace {

/// The real game, with no window, at the logo of a game that will continue in the given world.
class Continued_game {
public:
    explicit Continued_game(const World& world) {
        {
            Store store(folder_.path());
            Saved_game(store).Save_game(world);
        }
        launch();
    }

    Driver& launch() { return driver_.emplace(Driver::Options{.store_folder = folder_.path()}); }
    Driver& driver() { return *driver_; }

private:
    Temp_folder folder_;
    std::optional<Driver> driver_;
};

/// The worst frame of a hundred ticks, with their saves (whose text and file are made meanwhile) and view
/// updates and the redraws of following an adventurer, but no rasterising. It must fit in 41 ms on the large
/// world and in 5 on the ordinary.
void worst_frame(benchmark::State& state, World (*make_world)()) {
    Continued_game game(make_world());
    Driver& driver = game.driver();
    driver.start();
    driver.ticks(5);
    for ([[maybe_unused]] auto iteration : state) {
        double worst = 0;
        for (const std::int64_t end = driver.game().tick_count() + 100; driver.game().tick_count() < end;) {
            if (driver.can_tap("btn_ok"))
                driver.tap("btn_ok");
            else if (driver.world().trace_idd == 0 && driver.can_tap("adv_1"))
                driver.tap("adv_1");
            worst = std::max(worst, seconds_for([&] { driver.run_frame(); }));
            driver.finish_saving();
        }
        state.SetIterationTime(worst);
    }
}

/// The worst frame of a tour on which every panel opens for the first time, from the tap to the end of its
/// drawing by the software renderer at 1600 by 1000. It must fit in 41 ms.
void worst_drawn_frame(benchmark::State& state, const char* locale) {
    const Temp_folder no_game;
    Driver at_logo({.store_folder = no_game.path(), .locale = locale});
    at_logo.frames();
    Tour tour = tour_of_panels(at_logo.game().shell().lang.catalogue_names());
    tour.world.which_lang = at_logo.world().which_lang;

    for ([[maybe_unused]] auto iteration : state) {
        Continued_game game(tour.world);
        Driver& driver = game.driver();
        driver.start();
        Offscreen screen(driver.machine().fonts);
        const auto draw_frame = [&] {
            driver.run_frame();
            screen.draw(driver.machine().backend.stage);
        };
        const auto timed = [&](const auto& frame) {
            const double seconds = seconds_for(frame);
            driver.finish_saving();
            return seconds;
        };
        timed(draw_frame);
        double worst = 0;
        for (const std::string& control : tour.taps) {
            const double answer = timed([&] {
                driver.tap(control);
                draw_frame();
            });
            worst = std::max({worst, answer, timed(draw_frame)});
        }
        state.SetIterationTime(worst);
    }
}

/// The ranking, open on the main screen of an ordinary game, drawn at 1600 by 1000.
class Ranking_open {
public:
    explicit Ranking_open(const std::string& name = "")
        : game_(quiet_world(name)), screen_(game_.driver().machine().fonts) {
        Driver& driver = game_.driver();
        driver.start();
        driver.tap("btn_function");
        driver.frames();
        open_ranking();
    }

    void open_ranking() {
        game_.driver().tap("btn_ranking");
        draw_frame();
    }

    // These two are not timed, and end as the time until the next tap would: with the save that they may
    // have begun written.

    void close_ranking() {
        game_.driver().tap("btn_cancel");
        draw_frame();
        if (!game_.driver().can_tap("btn_ranking")) {
            game_.driver().tap("btn_function");
            draw_frame();
        }
        game_.driver().finish_saving();
    }

    void open_rename() {
        game_.driver().tap("btn_rename");
        draw_frame();
        game_.driver().finish_saving();
    }

    /// As the game draws it, while the file of a save that it began may still be being written.
    void draw_frame() {
        Driver& driver = game_.driver();
        driver.run_frame();
        screen_.draw(driver.machine().backend.stage);
    }

    Driver& driver() { return game_.driver(); }

private:
    static World quiet_world(const std::string& name) {
        World world = ordinary_world();
        if (!name.empty())
            world.text_dungeon_name = name;
        world.show_hint_yn = world.show_eq_hint_yn = false;
        world.sp_event_arr.entries.fill(1);
        return world;
    }

    Continued_game game_;
    Offscreen screen_;
};

/// A frame that types one more character into a name of ten million and draws it. The worst must fit in
/// 41 ms.
void typing_a_long_name(benchmark::State& state) {
    Ranking_open dialog;
    dialog.open_rename();
    dialog.driver().type(long_name());
    dialog.draw_frame();
    double worst = 0;
    // A new letter each time, so that every frame shows a line that has not been drawn before. A name typed
    // at once has room for as much again, so none of these moves it; `typing_on_and_on` has the keys that do.
    std::string letter = "a";
    for ([[maybe_unused]] auto iteration : state) {
        letter[0] = letter[0] == 'z' ? 'a' : static_cast<char>(letter[0] + 1);
        const double seconds = seconds_for([&] {
            dialog.driver().type(letter);
            dialog.draw_frame();
        });
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}

/// Each key of typing a name of ten million characters and as many again, in the pieces that a window's text
/// events bring, without the drawing, which costs the same for any length. Now and then a key finds the
/// name's buffer full; the worst key, added to a frame's drawing, must fit in 41 ms.
void typing_on_and_on(benchmark::State& state) {
    Ranking_open dialog;
    dialog.open_rename();
    const std::string name = long_name();
    constexpr std::size_t piece = 28; // whole characters
    for ([[maybe_unused]] auto iteration : state) {
        double worst = 0;
        for (int round = 0; round < 2; ++round)
            for (std::size_t at = 0; at < name.size(); at += piece)
                worst = std::max(worst, seconds_for([&] { dialog.driver().type(name.substr(at, piece)); }));
        state.SetIterationTime(worst);
        dialog.draw_frame();
        dialog.driver().key_enter();
        dialog.draw_frame();
        dialog.open_rename();
    }
}

/// The frame that saves a name of ten million characters and draws the ranking with it, from the Enter key,
/// while the file of the save is written. Its budget is 41 ms, as every frame's.
void saving_a_long_name(benchmark::State& state) {
    Ranking_open dialog;
    dialog.open_rename();
    std::string name = long_name();
    double worst = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // A new name each time, as a rename gives.
        name.back() = name.back() == 'x' ? 'y' : 'x';
        dialog.driver().type(name);
        dialog.draw_frame();
        const double seconds = seconds_for([&] {
            dialog.driver().key_enter();
            dialog.draw_frame();
        });
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        dialog.open_rename();
    }
    state.counters["worst_ms"] = worst * 1000;
}

/// The frame that opens the ranking, which shows a name of ten million characters twice, from the tap. Its
/// budget is 41 ms.
void showing_a_long_name(benchmark::State& state) {
    Ranking_open ranking(long_name());
    double worst = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ranking.close_ranking();
        const double seconds = seconds_for([&] { ranking.open_ranking(); });
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}

/// A game of 500 floors and 5,000 creatures, some 30 MB in its saved form.
World five_hundred_floors() {
    return deep_world(500, 5000);
}

/// The frame that closes the settings, which saves, from the tap, while the save of the settings closed just
/// before it is still being written: the first save since the game started, which is the longest. It asks
/// for a save in its turn, and waits for none. Its budget is 41 ms.
void saving_during_a_save(benchmark::State& state, World (*make_world)()) {
    World world = make_world();
    world.show_hint_yn = world.show_eq_hint_yn = false;
    world.sp_event_arr.entries.fill(1);
    Continued_game game(world);
    const auto open_settings = [](Driver& driver) {
        driver.tap("btn_setup");
        driver.run_frame();
    };
    const auto close_settings = [](Driver& driver) {
        driver.tap("btn_ok");
        driver.run_frame();
    };
    double worst = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Driver& driver = game.launch();
        driver.start();
        open_settings(driver);
        close_settings(driver);
        open_settings(driver);
        const double seconds = seconds_for([&] { close_settings(driver); });
        driver.finish_saving();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}

/// From launch to the frame of the logo, with an ordinary game to check. A real window comes on top.
void start_up(benchmark::State& state) {
    Continued_game game(ordinary_world());
    for ([[maybe_unused]] auto iteration : state)
        game.launch().frames();
}

/// The eight loading screens: their work, on top of which each waits for one frame.
void loading_screens(benchmark::State& state) {
    Continued_game game(ordinary_world());
    for ([[maybe_unused]] auto iteration : state) {
        Driver& driver = game.launch();
        while (!driver.can_tap("btn_start"))
            driver.frames();
        driver.tap("btn_start");
        driver.frames(100);
        state.SetIterationTime(seconds_for([&] { driver.start(); }));
    }
}

/// Notes the megabytes that are allocated, and those that are resident, which adds the program itself and
/// what the allocator has not given back.
void note_memory(benchmark::State& state, const std::string& moment) {
    constexpr double megabyte = 1 << 20;
    double pages = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    const auto heap = ::mallinfo2();
    state.counters[moment + "_allocated"] = static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte;
    state.counters[moment + "_resident"] = resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / megabyte;
}

void restart(Driver& driver) {
    driver.ticks(1);
    while (driver.game().shell().messages.blocking())
        driver.ticks(1);
    for (const char* control : {"btn_function", "btn_menu", "btn_restart", "btn_ok"}) {
        driver.tap(control);
        driver.frames();
    }
    driver.start();
}

/// The memory of an ordinary game over 100,000 ticks and 20 restarts. It counts the whole process, so
/// it comes first.
void memory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        World world = ordinary_world();
        world.show_hint_yn = world.show_eq_hint_yn = false;
        Continued_game game(world);
        Driver& driver = game.driver();
        driver.start();
        driver.ticks(10'000);
        note_memory(state, "1_after_10k_ticks");
        driver.ticks(90'000);
        note_memory(state, "2_after_100k_ticks");
        restart(driver);
        note_memory(state, "3_after_a_restart");
        for (int count = 1; count < 20; ++count)
            restart(driver);
        note_memory(state, "4_after_20_restarts");
    }
}

BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(typing_a_long_name)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(typing_on_and_on)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(saving_a_long_name)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(showing_a_long_name)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saving_during_a_save, long_named, long_named_world)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saving_during_a_save, five_hundred_floors, five_hundred_floors)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(start_up)->Unit(benchmark::kMillisecond);
BENCHMARK(loading_screens)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(worst_frame, ordinary, ordinary_world)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(worst_frame, long_named, long_named_world)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(worst_frame, large, large_world)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(worst_drawn_frame, english, "en")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(worst_drawn_frame, chinese, "zh-TW")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quarnel
