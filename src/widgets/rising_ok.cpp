/*
 * Puts a word and its burst in one group, which a callback moves up by one unit a frame and
 * removes at the fiftieth.
 */
#include "widgets/rising_ok.h"

#include "platform/clock.h"
#include "platform/loader.h"
#include "platform/platform.h"
#include "shell/layout.h"
#include "shell/text.h"

namespace quarnel {

void show_buy_hint(Node& owner, const Platform& platform, Point start) {
    constexpr int lifetime_frames = 50;
    // From the burst's corner to that of the word at its heart.
    constexpr Point word_place{37, 19};
    Node& rising = add_group(owner, start).set_touchable(false);
    // The group's origin is the corner of the word, so the burst is placed at (-37, -19) around
    // it.
    add_picture(rising, platform.loader.embedded_picture("ok_burst"), Point{} - word_place);
    add_text(rising, "OK", Text::textfo20_bla, {0, 0, 200, 30});
    rising.keep(platform.clock.each_frame([&rising, frames = 0]() mutable {
        rising.set_position(rising.position() - Point{0, 1});
        if (++frames == lifetime_frames)
            rising.remove();
    }));
}

} // namespace quarnel
