/*
 * Gives the simple nodes their bounds, which the stage's hit testing reads, and their painting.
 */
#include "platform/shapes.h"

#include "platform/painter.h"
#include "platform/stage.h"

namespace quarnel {

void Bitmap::set_picture(Picture picture) {
    // An equal picture returns before `changed`, so setting it again marks nothing.
    if (picture == picture_)
        return;
    picture_ = std::move(picture);
    changed();
}

Rect Bitmap::own_bounds() const {
    return picture_ ? Rect{0, 0, picture_->size().w, picture_->size().h} : Rect{};
}

void Bitmap::paint(const Painter& painter) const {
    if (picture_)
        painter.draw_picture(picture_, own_bounds());
}

std::string Bitmap::default_name() const {
    return picture_ ? picture_->name : "";
}

void Cover::paint(const Painter& painter) const {
    // A lower cover is merely left undrawn: it keeps its bounds, and so still stops taps.
    if (stage()->top_cover() == this)
        Bitmap::paint(painter);
}

Rect Rectangle::own_bounds() const {
    return {0, 0, size_.w, size_.h};
}

void Rectangle::paint(const Painter& painter) const {
    painter.fill(own_bounds(), colour_, corner_radius_);
}

} // namespace quarnel
