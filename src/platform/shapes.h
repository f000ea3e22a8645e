#pragma once

#include "platform/node.h"
#include "platform/picture.h"

#include <cstdint>

namespace quarnel {

/// 0xRRGGBB.
using Colour = std::uint32_t;

/// Shows a picture; a null one shows nothing and covers nothing.
class Bitmap : public Node {
public:
    explicit Bitmap(Picture picture = {}) : picture_(std::move(picture)) {}

    void set_picture(Picture picture);
    const Picture& picture() const { return picture_; }

private:
    Rect own_bounds() const override;
    void paint(Painter& painter) const override;

    Picture picture_;
};

/// A filled rectangle, with rounded corners if asked.
class Rectangle : public Node {
public:
    Rectangle(Size size, Colour colour, double corner_radius = 0)
        : size_(size), colour_(colour), corner_radius_(corner_radius) {}

private:
    Rect own_bounds() const override;
    void paint(Painter& painter) const override;

    Size size_;
    Colour colour_;
    double corner_radius_;
};

} // namespace quarnel
