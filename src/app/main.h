#pragma once

#include "menus/trailer.h"
#include "model/dice.h"
#include "model/world.h"
#include "screen/game_run.h"
#include "shell/shell.h"

#include <cstdint>
#include <string>

namespace quarnel {

class Scene;

/// The application: it owns the world, walks the start-up chain from the string table to the main
/// screen, leads a restart back into that chain, and answers the platform's notices.
class Main {
public:
    Main(Platform platform, std::uint64_t seed);

    World& world() { return world_; }
    Dice& dice() { return dice_; }
    const Shell& shell() const { return shell_; }

    bool on_main_screen() const { return step_ == Step::running && !shell_.restart_on; }
    /// The ticks since the main screen last opened.
    std::int64_t tick_count() const { return game_ ? game_->tick_count() : 0; }
    /// The world in its saved form.
    std::string state() const;
    /// Waits for the file of the last save, and tells of its failure.
    void finish_saving() { shell_.finish_saving(); }

private:
    /// `refused`: the game on disk is not one to play, or the machine lacks what the game needs, and the game
    /// is ending.
    enum class Step { language, refused, title, pictures, intro, running };

    void pre_game_process();
    void tell_of_saved_game();
    void show_title();
    void load_next_catalogue();
    void begin_game();
    void show_main_screen();
    void game_restart();

    template <class Shown, class... Args>
    void show_scene(Step step, Args&&... args);
    bool continues_saved_game() const;
    /// The game on disk is not one to play, or the machine lacks what the game needs.
    bool refused() const;

    void save_before_leaving();
    void handleKeys();

    World world_;
    Dice dice_;
    Shell shell_;
    Trailer trailer_{shell_};
    int build_page_start_ = 0;

    Step step_ = Step::language;
    Scene* scene_ = nullptr;
    Game_run* game_ = nullptr;
    std::size_t catalogues_loaded_ = 0;
    bool restart_yn_ = false;
    std::vector<Subscription> subscriptions_;
};

} // namespace quarnel
