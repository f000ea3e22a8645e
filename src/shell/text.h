/*
 * Names the font, the colours and the ready-made formats built from them, each a size, a colour
 * and a font. Being inline constants, they can be included by many sources without clashing at
 * link time.
 */
#pragma once

#include "platform/text_field.h"

/// The text styles that every screen shares.
namespace quarnel::Text {

// Changing this restyles each format below that names it, which is all but textfo24_red.
inline constexpr std::string_view font = "Microsoft JhengHei";

// Colours are written as 0xRRGGBB: orange, 0xCC6600, is red 204, green 102 and blue 0.
inline constexpr Colour black = 0x000000;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour red = 0xFF0000;
inline constexpr Colour orange = 0xCC6600;
inline constexpr Colour green = 0x006600;
inline constexpr Colour grey = 0x666666;
inline constexpr Colour yellow = 0xFFFF00;

// The number in a format's name repeats its size, and the two must be changed together.
inline constexpr Text_format textfo18_bla{18, black, font};

inline constexpr Text_format textfo20_red{20, red, font};
inline constexpr Text_format textfo20_bla{20, black, font};
inline constexpr Text_format textfo20_ori{20, orange, font};
inline constexpr Text_format textfo20_gre{20, green, font};
inline constexpr Text_format textfo20_glay{20, grey, font};
inline constexpr Text_format textfo20_yel{20, yellow, font};
inline constexpr Text_format textfo20_whi{20, white, font};

// Set apart from the others by leaving out `font`, so a change of the font above does not reach
// it.
inline constexpr Text_format textfo24_red{24, red, {}};
inline constexpr Text_format textfo24_bla{24, black, font};
inline constexpr Text_format textfo24_whi{24, white, font};
inline constexpr Text_format textfo24_ori{24, orange, font};
inline constexpr Text_format textfo24_glay{24, grey, font};
inline constexpr Text_format textfo24_yel{24, yellow, font};

} // namespace quarnel::Text
