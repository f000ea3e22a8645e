#include "widgets/rising_ok.h"

#include "platform/clock.h"
#include "shell/layout.h"
#include "shell/text.h"

namespace quarnel {

void show_buy_hint(Node& owner, Clock& clock, Point start) {
    constexpr int lifetime_frames = 50;
    Node& text = add_text(owner, "OK", Text::textfo20_bla, {start.x, start.y, 200, 30}).set_touchable(false);
    text.keep(clock.each_frame([&text, frames = 0]() mutable {
        text.set_position(text.position() - Point{0, 1});
        if (++frames == lifetime_frames)
            text.remove();
    }));
}

} // namespace quarnel
