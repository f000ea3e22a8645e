/*
 * Opens modal panels one inside another and brings their outcome back to the opener. Starting a
 * panel lays the cover, adds the board and then lets the panel draw on it. A poll runs down
 * through the open sub-panels before it looks at its own panel. Leaving a panel hides it and
 * raises a flag, and the next poll that sees the flag takes it off.
 */
#include "widgets/panel.h"

#include <utility>

namespace quarnel {

void Panel_slot::start(Panel& panel) {
    panel_ = &panel;
    panel.add<Cover>(panel.pic_.cover_full_light_glay_pic);
    panel.board_ = &panel.add();
    panel.stage_start();
}

const Panel* Panel_slot::poll() {
    if (!panel_)
        return nullptr;
    panel_->poll_sub_panel();
    if (!panel_->finished())
        return nullptr;
    panel_->remove();
    return std::exchange(panel_, nullptr);
}

void Panel::poll_sub_panel() {
    const Panel* closed = sub_panel_.poll();
    if (!closed)
        return;
    board_->set_touchable(true);
    // After open_instead the board is empty and has to be drawn again; after open_over it still
    // has its children and stays.
    if (closed->change_yn())
        sub_panel_changed();
    else if (board_->children().empty())
        redraw();
}

void Panel::redraw() {
    board_->clear();
    show_board(*board_);
}

void Panel::leave() {
    set_visible(false);
    finished_ = true;
}

void Panel::leave_changed() {
    change_yn_ = true;
    leave();
}

void Panel::leave_active() {
    shell_.play(Sound::cancel_sound);
    leave();
}

void Panel::add_cancel(Rect frame) {
    add_button(*board_, pic_.btn_cancel_pic, below_left(frame), [this] { leave_active(); });
}

void Panel::add_ok(Rect frame, Handler tapped) {
    add_button(*board_, pic_.btn_ok_pic, below_right(frame), std::move(tapped));
}

void Panel::add_page_arrows(Rect frame, int& page_start, int page_size, int count, Sound sound) {
    // The tap handler keeps page_start by reference, so that variable must outlive the buttons.
    // With pages of 10 and 25 entries, start 20 gives next 30, so the right arrow is faint and
    // ignores taps.
    const auto add_arrow = [&](const Picture& picture, Point position, int start, bool possible) -> Node& {
        const auto turn = [this, &page_start, sound, start, possible] {
            if (!possible)
                return;
            shell_.play(sound);
            page_start = start;
            redraw();
        };
        return add_button(*board_, picture, position, turn).set_alpha(possible ? 1 : idle_alpha);
    };
    const int previous = page_start - page_size;
    const int next = page_start + page_size;
    const Rect left =
        add_arrow(pic_.btn_arrow_left_pic, below_left(frame, 1), previous, previous >= 0).bounds();
    add_arrow(pic_.btn_arrow_right_pic, {left.right() + button_gap, left.y}, next, next < count);
}

} // namespace quarnel
