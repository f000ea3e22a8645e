/*
 * Keeps a thumb and a text field at matching places, each able to move the other. Dragging the
 * thumb runs follow_thumb, which sets the field's scroll; the field's `scrolled` signal runs
 * follow_field, which places the thumb. Both convert through `travel_`, measured once from the
 * laid-out pictures.
 */
#include "shell/scroll_bar.h"

#include "shell/layout.h"
#include "shell/pictures.h"

namespace quarnel {
namespace {

/// With nothing to scroll, the bar fades into the parchment.
constexpr double unneeded_alpha = 0.12;

} // namespace

MyTextScroll::MyTextScroll(const Other_pic& pic, Text_field& field) : field_(field) {
    const double width = pic.arrow_up_2_pic->size().w;
    const auto add_part = [&](const Picture& picture, double top) -> Bitmap& {
        return add_picture(*this, picture, {(width - picture->size().w) / 2, top});
    };
    const Rect up_arrow = add_part(pic.arrow_up_2_pic, 0).bounds();
    const Rect track = add_part(pic.scroll_bg_pic, up_arrow.bottom()).bounds();
    add_part(pic.arrow_down_2_pic, track.bottom());
    thumb_ = &add_part(pic.scroll_bar_pic, track.y);

    const Rect thumb = thumb_->bounds();
    // The thumb's height comes off so that its lower edge stops at the track's.
    travel_ = {thumb.x, track.y, 0, track.h - thumb.h};
    thumb_->on_drag(travel_, [this] { follow_thumb(); });
    keep(field.scrolled.listen([this] { follow_field(); }));
    if (field.max_scroll() == 1)
        set_alpha(unneeded_alpha);
}

void MyTextScroll::follow_thumb() {
    const double share = (thumb_->position().y - travel_.y) / travel_.h;
    // Scroll positions count from 1: with a max_scroll of 11, a share of 0.58 gives 1 + 5 = 6, as
    // the cast drops the fraction.
    field_.set_scroll(1 + static_cast<int>(share * (field_.max_scroll() - 1)));
}

void MyTextScroll::follow_field() {
    // A dragged thumb leads; placing it here would pull it to a whole step under the player's
    // hand.
    if (thumb_->dragged())
        return;
    const int steps = field_.max_scroll() - 1;
    // A max_scroll of 1 leaves no steps, and the division would be 0 / 0.
    const double share = steps == 0 ? 0 : double(field_.scroll() - 1) / steps;
    thumb_->set_position({travel_.x, travel_.y + share * travel_.h});
}

} // namespace quarnel
