#pragma once

#include "platform/shapes.h"
#include "platform/text_field.h"

#include <string>

// The words in which screens and panels are laid out. Each adds to `parent`, in the parent's units.

namespace quarnel {

// The two grounds of the palette, for light texts and for dark ones.
inline constexpr Colour night = 0x120E18;
inline constexpr Colour parchment = 0xF6EBD0;

/// The buttons under a board all have this size.
inline constexpr Size button_size{120, 40};
/// Between a board and its buttons, and between two buttons.
inline constexpr double button_gap = 8;

Node& add_group(Node& parent, Point position = {});
Bitmap& add_picture(Node& parent, const Picture& picture, Point position = {}, double scale = 1);
/// Centred in the box, and reduced if it would not fit.
Bitmap& add_fitted(Node& parent, const Picture& picture, Rect box);
/// Centred across the stage.
Bitmap& add_centred(Node& parent, const Picture& picture, double top);

Text_field& add_text(Node& parent, std::string text, Text_format format, Rect box, Align align = Align::left);
Text_field& add_paragraph(Node& parent, std::string text, Text_format format, Rect box,
                          Align align = Align::left);
/// A ground for a text that would be lost on what lies beneath.
Node& add_plate(Node& parent, Rect box, Colour ground = night);

Bitmap& add_button(Node& parent, const Picture& picture, Point position, Handler tapped);
/// A small picture centred in a larger area, all of which takes the tap.
Node& add_small_button(Node& parent, const Picture& picture, double scale, Rect area, Handler tapped);

/// The places of the buttons under a board, counted from 0 at either end. Cancel is the first from
/// the left and OK the first from the right.
Point below_left(Rect board, int place = 0);
Point below_right(Rect board, int place = 0);

} // namespace quarnel
