#pragma once

#include "platform/shapes.h"

namespace quarnel {

/// A bar of hit points, charge or satisfaction: a fill over a ground, shown from the left.
class Fill_bar : public Node {
public:
    Fill_bar(const Picture& ground, const Picture& fill);

    /// Anything outside 0 to 1 shows as empty or as full.
    void set_fraction(double fraction);
    void set_fill(const Picture& fill) { fill_->set_picture(fill); }

private:
    Bitmap* fill_;
};

} // namespace quarnel
