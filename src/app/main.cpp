/*
 * Drives the program from the frame clock. Until the main screen opens, each frame asks whether
 * the current step has finished and, if so, starts the next: language, title, pictures, then the
 * intro or the saved game. Once the game runs, a frame only looks for a request to restart, which
 * leads back to the title. The screens own the scenes, and the pointers kept here must be dropped
 * or replaced whenever the screens are cleared.
 */
#include "app/main.h"

#include "model/data.h"
#include "platform/clock.h"
#include "platform/lifecycle.h"
#include "platform/system.h"
#include "shell/intro.h"
#include "shell/loading_screen.h"
#include "shell/open.h"

#include <utility>

namespace quarnel {

Main::Main(Platform platform, std::uint64_t seed) : dice_(seed), shell_(platform, world_, dice_) {
    // The notice of the saved game waits for the table of its language.
    shell_.lang.set_lang(
        shell_.saved_game.which_lang().value_or(language_of_system(platform.system.language_code())));

    Lifecycle& lifecycle = platform.lifecycle;
    // The callbacks capture `this`. `subscriptions_` is declared last in the class and so is
    // destroyed first, before the members that they use.
    subscriptions_.push_back(
        lifecycle.activated.listen([this] { shell_.platform.system.keep_screen_awake(); }));
    subscriptions_.push_back(lifecycle.deactivated.listen([this] { save_before_leaving(); }));
    subscriptions_.push_back(lifecycle.back_key.listen([this] { handleKeys(); }));
    subscriptions_.push_back(
        platform.clock.each_frame([this] { step_ == Step::running ? game_restart() : pre_game_process(); }));
    platform.system.keep_screen_awake();
}

std::string Main::state() const {
    std::string json;
    Data::write(world_, {}, json);
    return json;
}

void Main::pre_game_process() {
    // The order of the tests protects `scene_`: it is null during the language step and may be so
    // when refused, and neither case reads it.
    if (step_ == Step::refused || (step_ == Step::language ? !shell_.lang.loaded() : !scene_->finished()))
        return;
    if (step_ == Step::language)
        tell_of_saved_game();
    else if (step_ == Step::intro)
        show_main_screen();
    else
        load_next_catalogue();
}

void Main::tell_of_saved_game() {
    if (const auto& notice = shell_.saved_game.notice())
        shell_.alert(said(*notice, shell_.lang));
    if (const auto fault = shell_.platform.system.fault())
        shell_.alert(said(*fault, shell_.lang));
    if (!refused())
        return show_title();
    // The step is set as well as the exit requested, so that a further frame would not tell of the
    // fault again.
    step_ = Step::refused;
    shell_.platform.system.exit(1);
}

bool Main::refused() const {
    return shell_.saved_game.refused() || shell_.platform.system.fault();
}

template <class Shown, class... Args>
void Main::show_scene(Step step, Args&&... args) {
    step_ = step;
    // Destroys the previous scene, so `scene_` dangles until the next line replaces it.
    shell_.screens.clear();
    scene_ = &shell_.screens.add<Shown>(shell_, std::forward<Args>(args)...);
    scene_->stage_start();
}

bool Main::continues_saved_game() const {
    // During a restart the game on disk is passed over, though it still exists.
    return shell_.saved_game.exists() && !restart_yn_;
}

void Main::show_title() {
    world_.init_vars(shell_.lang.catalogue_names(), restart_yn_);
    // A restart goes through all the catalogues again.
    catalogues_loaded_ = 0;
    show_scene<Open>(Step::title, !continues_saved_game());
}

void Main::load_next_catalogue() {
    const auto catalogues = shell_.pictures.catalogues();
    // Called again each time a loading screen finishes. With three catalogues, the first three
    // calls show one each and the fourth begins the game.
    if (catalogues_loaded_ == catalogues.size())
        return begin_game();
    show_scene<Loading_screen>(Step::pictures, *catalogues[catalogues_loaded_++]);
}

void Main::begin_game() {
    if (!continues_saved_game())
        return show_scene<Intro>(Step::intro, restart_yn_);
    // Loads over the defaults that `show_title` put into the world.
    shell_.saved_game.Load_game(world_);
    show_main_screen();
}

void Main::show_main_screen() {
    step_ = Step::running;
    // Cleared only here, because `continues_saved_game` must go on answering no through the title,
    // the pictures and the intro of a restart.
    restart_yn_ = false;
    if (world_.now_bg == 0)
        world_.now_bg = 1;
    shell_.screens.clear();
    scene_ = nullptr;
    game_ = &shell_.screens.add<Game_run>(shell_, trailer_, build_page_start_);
    game_->stage_start();
}

void Main::game_restart() {
    // Takes the request and clears it in one step, so one request restarts the game once.
    if (!std::exchange(shell_.restart_on, false))
        return;
    // `show_title` will clear the screens that own the running game. From here on `tick_count`
    // gives 0.
    game_ = nullptr;
    shell_.messages.reset();
    shell_.sud.stop_music();
    restart_yn_ = true;
    show_title();
}

void Main::save_before_leaving() {
    // Anywhere else the world holds defaults, which must not replace the player's game.
    if (on_main_screen())
        shell_.save_game();
    // The process may end before another frame.
    shell_.finish_saving();
}

void Main::handleKeys() {
    // Saving comes before the exit is requested, and waits for the file to be finished.
    save_before_leaving();
    shell_.sud.stop_music();
    // A start that is refused fails, even if it is told to end before it could say why.
    shell_.platform.system.exit(refused() ? 1 : 0);
}

} // namespace quarnel
