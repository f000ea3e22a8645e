/*
 * Shows the story as one group of paragraphs that rises by a unit each frame, then fades out
 * picture and music together. The fade starts from scroll when the story has passed its end, or
 * from the skip button, and both go through leave.
 */
#include "shell/intro.h"

#include "platform/clock.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "shell/text.h"

namespace quarnel {
namespace {

constexpr Size line_size{500, 60};
/// Keeps the two lines of a paragraph closer to each other than to the next paragraph.
constexpr double close_line_pitch = 1.04;
constexpr Rect inside_border = whole_stage.inset(12);
constexpr Point story_start{150, 400};
/// The fade begins when the story has risen to here.
constexpr double story_end = -200;
constexpr int skip_fade_percent = 80;

} // namespace

void Intro::stage_start() {
    set_music_level(full_music_level);
    shell_.sud.play_music(Music::intro_sound);

    add_picture(*this, shell_.platform.loader.embedded_picture("worldmap"));
    // The mask sits on a still outer node and the story moves inside it, so the text is cut at the
    // border while it scrolls.
    Node& story = add_group(add().set_mask(inside_border), story_start);
    const Numbered_texts& lines = shell_.lang.text_intro;
    for (int n = 1; n <= lines.size(); ++n)
        add_paragraph(story, lines[n], Text::textfo24_bla,
                      {5, 5 + line_size.h * (n - 1), line_size.w, line_size.h})
            .set_line_pitch(close_line_pitch);
    keep(shell_.platform.clock.each_frame([this, &story] { scroll(story); }));

    if (skippable_)
        add_button(*this, shell_.pic.arrow_right_pic, {700, 400}, [this] { leave(skip_fade_percent); });
}

void Intro::scroll(Node& story) {
    story.set_position(story.position() - Point{0, 1});
    // From 400 down to -200 takes 600 frames. The story goes on rising during the fade, so without
    // the flag each later frame would start another one.
    if (story.position().y <= story_end && !fade_out_yn_)
        leave(0);
}

void Intro::leave(int from_percent) {
    fade_out_yn_ = true;
    const auto step = [this](int frame) {
        // The level drops by one every music_step_frames frames: after three such steps it is
        // three below full.
        if (frame % music_step_frames == 0)
            set_music_level(full_music_level - frame / music_step_frames);
    };
    // The level is put back at the end, so that whatever plays next is not left quiet.
    fade_out(from_percent, step, [this] { set_music_level(full_music_level); });
}

} // namespace quarnel
