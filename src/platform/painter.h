#pragma once

#include "platform/picture.h"
#include "platform/text_format.h"

namespace quarnel {

/// What the stage is drawn on. Every box is in stage units.
class Canvas {
public:
    virtual ~Canvas() = default;

    struct Blend {
        double alpha = 1;
        Rect clip = whole_stage;
    };

    virtual void draw_picture(const Picture& picture, Rect box, const Blend& blend) = 0;
    virtual void fill(Rect box, Colour colour, double corner_radius, const Blend& blend) = 0;
    /// One line from the left of the box, centred between its top and bottom, and no wider than it.
    virtual void draw_text(std::string_view text, const Text_format& format, Rect box,
                           const Blend& blend) = 0;
};

/// A canvas as one node sees it: in the node's own units, with its alpha and masks.
struct Painter {
    Canvas& canvas;
    Transform to_stage;
    Canvas::Blend blend;

    void draw_picture(const Picture& picture, Rect box) const {
        canvas.draw_picture(picture, to_stage.apply(box), blend);
    }

    void fill(Rect box, Colour colour, double corner_radius = 0) const {
        canvas.fill(to_stage.apply(box), colour, corner_radius * to_stage.scale, blend);
    }

    void draw_text(std::string_view text, Text_format format, Rect box) const {
        format.size *= to_stage.scale;
        canvas.draw_text(text, format, to_stage.apply(box), blend);
    }
};

} // namespace quarnel
