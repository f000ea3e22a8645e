/*
 * Masks the upper of two pictures: a fraction of 0.25 on a fill 80 wide shows 20.
 */
#include "widgets/fill_bar.h"

#include <algorithm>

namespace quarnel {

Fill_bar::Fill_bar(const Picture& ground, const Picture& fill) {
    add<Bitmap>(ground);
    fill_ = &add<Bitmap>(fill);
}

void Fill_bar::set_fraction(double fraction) {
    const Size size = fill_->picture()->size();
    fill_->set_mask(Rect{0, 0, size.w * std::clamp(fraction, 0.0, 1.0), size.h});
}

} // namespace quarnel
