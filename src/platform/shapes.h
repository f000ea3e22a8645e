#pragma once

#include "platform/node.h"
#include "platform/picture.h"

namespace quarnel {

/// Shows a picture; a null one shows nothing and covers nothing.
class Bitmap : public Node {
public:
    explicit Bitmap(Picture picture = {}) : picture_(std::move(picture)) {}

    void set_picture(Picture picture);
    const Picture& picture() const { return picture_; }

protected:
    void paint(const Painter& painter) const override;

private:
    Rect own_bounds() const override;
    std::string default_name() const override;

    Picture picture_;
};

/// What everything modal lays over what it hides: panels, message boxes, the language picker and the
/// trailer. A cover stops every tap that misses what lies above it, and only the topmost on the stage is
/// drawn, so that covers never add up; an opaque one hides all beneath it.
class Cover : public Bitmap {
public:
    using Bitmap::Bitmap;

private:
    void paint(const Painter& painter) const override;
};

/// A filled rectangle, with rounded corners if asked.
class Rectangle : public Node {
public:
    Rectangle(Size size, Colour colour, double corner_radius = 0)
        : size_(size), colour_(colour), corner_radius_(corner_radius) {}

private:
    Rect own_bounds() const override;
    void paint(const Painter& painter) const override;

    Size size_;
    Colour colour_;
    double corner_radius_;
};

} // namespace quarnel
