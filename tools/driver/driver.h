#pragma once

#include "app/main.h"
#include "platform/headless/headless.h"

#include <filesystem>
#include <stdexcept>

namespace quarnel {

/// A command that the game, as it stands, can't carry out.
struct Drive_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game with no window and a virtual clock, as fast as it can. All input goes the
/// player's way, through hit testing. It never saves of its own accord.
class Driver {
public:
    struct Options {
        std::filesystem::path store_folder;
        std::uint64_t seed = 1;
        std::string locale = "en";
        std::filesystem::path data_folder; ///< Empty for the game's own.
    };

    explicit Driver(const Options& options);

    /// Taps through the title and the intro, and stops on the first frame of the main screen.
    void start(int level = 2);
    /// Each frame then waits until the files of the saves that it asked for are written.
    void frames(std::int64_t count = 1);
    /// One frame, which may end before the file of its save is written, as the game's frames do.
    void run_frame();
    /// Waits for the file of the latest save, and has the game tell of a failure.
    void finish_saving() { game_.finish_saving(); }
    /// Runs to the end of the frame of the last tick, tapping OK on message boxes.
    void ticks(std::int64_t count);

    // Input runs no frame.

    /// Of several controls with one name, the lowest that a tap can reach.
    void tap(std::string_view name);
    void tap(Point point);
    void drag(Point from, Point to);
    void type(std::string_view text);
    void key_enter();
    void key_backspace();
    void key_back();
    void set_background(bool background);

    std::vector<Stage::Control> controls() const { return machine_.backend.stage.controls(); }
    std::vector<const Text_field*> texts() const { return machine_.backend.stage.text_fields(); }
    bool can_tap(std::string_view name) const { return find(name).has_value(); }
    void shot(const std::filesystem::path& file);

    Main& game() { return game_; }
    World& world() { return game_.world(); }
    Headless& machine() { return machine_; }

private:
    std::optional<Stage::Control> find(std::string_view name) const;
    /// The stage, for as long as the game has not ended.
    Stage& live_stage();

    Headless machine_;
    Main game_;
};

} // namespace quarnel
