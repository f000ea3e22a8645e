#pragma once

#include "platform/picture.h"

#include <string_view>

namespace quarnel {

/// All text is bold.
struct Text_format {
    double size = 20;
    Colour colour = 0x000000;
    std::string_view font; ///< Empty, or not installed: the game's standard font.

    friend constexpr bool operator==(const Text_format&, const Text_format&) = default;
};

/// Knows the fonts.
class Font_metrics {
public:
    virtual ~Font_metrics() = default;

    /// Chooses the face of the standard font: "zh-TW", "zh-CN" or "en".
    virtual void set_language(std::string_view code) = 0;
    /// The width of one character, in stage units.
    virtual double advance(char32_t character, const Text_format& format) = 0;
};

} // namespace quarnel
