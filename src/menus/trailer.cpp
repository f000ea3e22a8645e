/*
 * Plays a built-in series of shots with a tune for 30 seconds, on a screen of its own above the
 * stage. `show_video` marks the game as away, builds the screen and has `advance` run on each
 * frame. `advance` works out countdown, volume and shot from the time played, so slow frames do
 * not lengthen the trailer. `close` undoes it all, at the end or on the cancel button.
 */
#include "menus/trailer.h"

#include "menus/trailer_shots.h"
#include "platform/clock.h"
#include "platform/lifecycle.h"
#include "platform/shapes.h"
#include "platform/stage.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "shell/text.h"

#include <algorithm>

namespace quarnel {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds running_time = 30s;
constexpr std::chrono::milliseconds shot_time = running_time / trailer_shot_count;

} // namespace

bool Trailer::show_video() {
    // Nothing starts unless a trailer is cached and none is on screen. Each showing uses up the
    // cached one.
    if (!cached_ || screen_)
        return false;
    cached_ = false;
    Platform& platform = shell_.platform;
    platform.lifecycle.set_away(Absence::advert, true);
    started_ = platform.clock.now();
    music_ = platform.audio.play_tune("sud_op", music_volume());

    screen_ = &platform.stage.root().add();
    screen_->add<Cover>(platform.loader.embedded_picture("cover_900_600_bla"));
    Node& reel = screen_->add();
    const Rect plate = add_plate(*screen_, {16, 16, 56, button_size.h}).bounds();
    Text_field& countdown = add_text(*screen_, "", Text::textfo24_yel, plate, Align::centre);
    add_button(*screen_, shell_.pic.btn_cancel_pic, {s_width - 16 - button_size.w, 16}, [this] { close(); });

    // No shot has number -1, so the direct call below draws the first shot without waiting for a
    // frame.
    shot_ = -1;
    advance(reel, countdown);
    // The screen holds the subscription, so removing it in `close` ends the calls along with the
    // nodes they refer to.
    screen_->keep(platform.clock.each_frame([this, &reel, &countdown] { advance(reel, countdown); }));
    return true;
}

void Trailer::advance(Node& reel, Text_field& countdown) {
    // The wall clock may be set back while the trailer plays.
    const auto played = std::max(0ms, shell_.platform.clock.now() - started_);
    if (played >= running_time)
        return close();
    shell_.platform.audio.set_volume(music_, music_volume());
    // Rounded up, so 29.2 seconds left show as 30, and the last fraction of a second shows as 1.
    countdown.set_text(
        std::to_string(std::chrono::ceil<std::chrono::seconds>(running_time - played).count()));
    const auto shot = static_cast<int>(played / shot_time);
    if (shot == shot_)
        return;
    // The reel is rebuilt only when the number changes, not on every frame.
    shot_ = shot;
    reel.clear();
    show_trailer_shot(reel.add(), shell_, shot);
}

double Trailer::music_volume() const {
    // No notice tells of a trip to the background, since the trailer has deactivated the game already.
    const bool unseen = shell_.platform.lifecycle.is_away(Absence::background);
    return unseen ? 0 : volume_of(shell_.world.vocontrol_music);
}

void Trailer::close() {
    screen_->remove();
    screen_ = nullptr;
    shell_.platform.audio.stop(music_);
    shell_.platform.lifecycle.set_away(Absence::advert, false);
}

} // namespace quarnel
