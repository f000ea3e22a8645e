#pragma once

#include "platform/shapes.h"
#include "platform/text_field.h"

#include <string>

// The words in which screens and panels are laid out. Each adds to `parent`, in the parent's units.

namespace quarnel {

class Other_pic;

// The two grounds of the palette, for light texts and for dark ones.
inline constexpr Colour night = 0x120E18;
inline constexpr Colour parchment = 0xF6EBD0;

/// The buttons under a board all have this size.
inline constexpr Size button_size{120, 40};
/// Between two buttons.
inline constexpr double button_gap = 8;
/// The alpha of a control that has nothing to do just now.
inline constexpr double idle_alpha = 0.35;

// The two boards at the foot of the main screen. No panel may lie over the resources.
inline constexpr Rect info_bar_place{125, 420, 474, 80};
inline constexpr Rect resource_board_place{600, 420, 200, 80};
/// Panels and messages begin just under the toolbar.
inline constexpr double board_top = 40;

Node& add_group(Node& parent, Point position = {});
Bitmap& add_picture(Node& parent, const Picture& picture, Point position = {}, double scale = 1);
/// Centred on a point, at a scale.
Bitmap& add_around(Node& parent, const Picture& picture, Point centre, double scale);
/// Centred in the box, and reduced if it would not fit.
Bitmap& add_fitted(Node& parent, const Picture& picture, Rect box);
/// Centred across the stage.
Bitmap& add_centred(Node& parent, const Picture& picture, double top);
/// A framed board made as small as the box, by leaving out its middle rather than by scaling it.
Node& add_trimmed(Node& parent, const Picture& picture, Rect box);

/// One line, which keeps only what it can show of a long text.
Text_field& add_text(Node& parent, std::string_view text, Text_format format, Rect box,
                     Align align = Align::left);
Text_field& add_paragraph(Node& parent, std::string text, Text_format format, Rect box,
                          Align align = Align::left);
Node& add_fill(Node& parent, Rect box, Colour colour, double corner_radius = 0);
/// A ground for a text that would be lost on what lies beneath.
Node& add_plate(Node& parent, Rect box, Colour ground = night);

Bitmap& add_button(Node& parent, const Picture& picture, Point position, Handler tapped);
/// A small picture centred in a larger area, all of which takes the tap.
Node& add_small_button(Node& parent, const Picture& picture, double scale, Rect area, Handler tapped);

/// The ground of a board's buttons: a strip under it, or the whole of the info bar's place if the board
/// reaches down to that.
Rect tray_under(Rect board);
/// Lays that ground. The board is to be added after it.
void add_button_tray(Node& parent, const Other_pic& pic, Rect board);
/// The same dark, framed ground for controls that stand elsewhere.
void add_tray(Node& parent, const Other_pic& pic, Rect box);
/// The ground of controls above a board: bare wood over the toolbar's captions, from the left to `width`.
void add_bare_toolbar(Node& parent, const Other_pic& pic, double width = s_width);
/// The places of the buttons on a board's tray, counted from 0 at either end. Back is the first from the left
/// and OK the first from the right.
Point below_left(Rect board, int place = 0);
Point below_right(Rect board, int place = 0);

} // namespace quarnel
