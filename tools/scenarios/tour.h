#pragma once

#include "model/world.h"

#include <string>
#include <vector>

namespace quarnel {

/// A walk through every panel of a busy game, and through every way of stacking them.
struct Tour {
    World world;
    /// The controls to tap from the main screen, ending there again. After each tap, a panel takes one frame
    /// to open and its hints another.
    std::vector<std::string> taps;
};

Tour tour_of_panels(const Catalogue_names& names);

} // namespace quarnel
