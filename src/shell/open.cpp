/*
 * Runs the opening in stages: a logo that waits and then rises off the screen, the title, and the
 * way into the game. logo_motion_ holds whichever logo timer is running, and its end clears the
 * scene for the title. From there buttons_ is refilled with the start and language buttons or the
 * choice of level, while the backdrop stays. Both ways on end in leave, which fades the scene and
 * lowers the music.
 */
#include "shell/open.h"

#include "platform/clock.h"
#include "shell/lang_click.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "shell/text.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr std::chrono::milliseconds logo_time{1500};
constexpr double logo_top = 150;
// 35 steps of 8 take the logo from 150 to -130, the first value not above logo_gone.
constexpr double logo_speed = 8;
constexpr double logo_gone = -125;

/// The levels of the left column are always open; those of the right one once the game is passed.
constexpr int levels_per_column = 3;

} // namespace

void Open::stage_start() {
    add<Rectangle>(Size{s_width, s_height}, night);
    Node& logo = add_centred(*this, shell_.platform.loader.embedded_picture("ovlogo_pic0"), logo_top);
    Clock& clock = shell_.platform.clock;
    logo_motion_ = clock.after(logo_time, [this, &clock, &logo] {
        logo_motion_ = clock.each_frame([this, &logo] { raise_logo(logo); });
    });
}

void Open::raise_logo(Node& logo) {
    logo.set_position(logo.position() - Point{0, logo_speed});
    if (logo.position().y > logo_gone)
        return;
    // Stopped before clear(), because the frame handler refers to the logo that clear() removes.
    logo_motion_.reset();
    clear();
    show_title();
}

void Open::show_title() {
    set_music_level(full_music_level);
    shell_.sud.play_music(Music::op_sound);

    Loader& loader = shell_.platform.loader;
    add_picture(*this, loader.embedded_picture("title_backdrop"));
    add_picture(*this, loader.embedded_picture(title_art(shell_.world.which_lang)), {30, 120});
    add_picture(*this, loader.embedded_picture("title_3"), {520, 20});
    // The numbers 1, 2 and 3 would read 1.02.03.
    add_text(*this, fmt::format("{}.{:02}.{:02}", version_num_1, version_num_2, version_num_3),
             Text::textfo24_whi, {700, 450, 200, 36});
    // The buttons get a node of their own, so that clearing them leaves the title in place. It
    // must exist before show_buttons, which clears it first.
    buttons_ = &add();
    show_buttons();
}

void Open::show_buttons() {
    buttons_->clear();
    add_centred(*buttons_, shell_.platform.loader.embedded_picture("btn_start"), 280).on_tap([this] {
        start();
    });
    add_language_button(*buttons_, shell_, [this] { pick_language(); });
}

void Open::pick_language() {
    shell_.play(Sound::system_sound);
    add<Lang_click>(shell_, [this] { show_buttons(); });
}

void Open::start() {
    buttons_->clear();
    shell_.play(Sound::system_sound);
    if (new_game_)
        show_level_choice();
    else
        leave();
}

void Open::show_level_choice() {
    add_text(*buttons_, shell_.lang.text_choose_game_level, Text::textfo24_whi, {0, 250, 780, 30},
             Align::centre);
    for (int row = 0; row < levels_per_column; ++row) {
        // The rows at 300, 360 and 420 hold levels 1 and 4, 2 and 5, 3 and 6.
        const double y = 300 + 60 * row;
        add_level_button(1 + row, {150, y});
        add_level_button(1 + row + levels_per_column, {460, y});
    }
}

void Open::add_level_button(int level, Point position) {
    // Settled when the button is built; the tap handler keeps its own copy.
    const bool open = level <= levels_per_column || shell_.world.passed();
    Node& button = add_group(*buttons_, position).set_name(fmt::format("level_{}", level));
    Loader& loader = shell_.platform.loader;
    const Rect face = add_picture(button, loader.embedded_picture("btn_none")).bounds();
    if (!open)
        add_picture(button, loader.embedded_picture("level_lock"));
    add_text(button, open ? shell_.lang.text_game_level[level] : "??", Text::textfo24_whi, face,
             Align::centre);
    button.on_tap([this, level, open] {
        if (!open)
            return;
        shell_.world.game_level = level;
        shell_.play(Sound::system_sound);
        leave();
    });
}

void Open::leave() {
    fade_out(0, [this](int frame) {
        // Equality makes the music drop by one level at a single frame of the fade and not at each
        // later one.
        if (frame == music_step_frames)
            set_music_level(full_music_level - 1);
    });
}

} // namespace quarnel
