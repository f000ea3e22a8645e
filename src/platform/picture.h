#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quarnel {

/// 0xRRGGBB.
using Colour = std::uint32_t;

inline constexpr int pixels_per_unit = 2;

/// A decoded picture.
struct Image {
    std::string name; ///< The file's name without folder and extension, such as "btn_ok".
    int width = 0;    ///< In pixels.
    int height = 0;
    /// Row by row, 0xAARRGGBB. A flat picture, such as a cover, keeps only the one that stands for all.
    std::vector<std::uint32_t> pixels;

    bool flat() const { return pixels.size() == 1; }
    Size size() const { return {double(width) / pixels_per_unit, double(height) / pixels_per_unit}; }
};

/// Pixel data that any number of bitmaps share.
using Picture = std::shared_ptr<const Image>;

} // namespace quarnel
