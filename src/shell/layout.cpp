/*
 * Holds the shared helpers that place pictures, texts, buttons and trays on a parent node. The
 * adding functions hand back the new node where a caller may want to adjust it, and the more
 * special ones are built from add_group, add_picture and add_field. Button places follow from
 * tray_under, so a tray and the buttons on it agree as long as both are given the same board.
 */
#include "shell/layout.h"

#include "shell/pictures.h"

#include <algorithm>

namespace quarnel {
namespace {

constexpr double tray_depth = 60;
constexpr double tray_margin = 10;
/// The frame along a tray's lower edge.
constexpr double tray_rim = 4;

// The rim is left out when the row is centred in height: an 80 deep tray at 420 puts it at 420 +
// (80 - 4 - 40) / 2 = 438, and a 60 deep one puts it 8 under the board.
Rect button_row(Rect board) {
    const Rect tray = tray_under(board);
    return {tray.x + tray_margin, tray.y + (tray.h - tray_rim - button_size.h) / 2, tray.w - 2 * tray_margin,
            button_size.h};
}

Text_field& add_field(Node& parent, std::string text, Text_format format, Rect box, Align align, Flow flow) {
    auto& field = parent.add<Text_field>(std::move(text), format, box.size(), align, flow);
    field.set_position(box.origin());
    return field;
}

} // namespace

Node& add_group(Node& parent, Point position) {
    return parent.add().set_position(position);
}

Bitmap& add_picture(Node& parent, const Picture& picture, Point position, double scale) {
    auto& bitmap = parent.add<Bitmap>(picture);
    bitmap.set_position(position).set_scale(scale);
    return bitmap;
}

Bitmap& add_around(Node& parent, const Picture& picture, Point centre, double scale) {
    const Size size = picture->size();
    // A position is the top left corner, so half the scaled size is taken off: 100 wide at scale
    // 0.5 around x 50 starts at 25.
    return add_picture(parent, picture, {centre.x - size.w * scale / 2, centre.y - size.h * scale / 2},
                       scale);
}

Bitmap& add_fitted(Node& parent, const Picture& picture, Rect box) {
    const Size size = picture->size();
    // The 1.0 keeps a small picture from being enlarged. A 200 by 50 picture in a 100 by 100 box
    // gets min(1, 0.5, 2) = 0.5 and shows at 100 by 25.
    return add_around(parent, picture, box.centre(), std::min({1.0, box.w / size.w, box.h / size.h}));
}

Bitmap& add_centred(Node& parent, const Picture& picture, double top) {
    return add_picture(parent, picture, {(s_width - picture->size().w) / 2, top});
}

// Lays four copies of the picture, each masked to one quarter of the box, so the corners and edges
// keep their size. With a box 300 wide and a picture 500 wide, the cut is 200: the right copies
// start at -200 and show their own 350 to 500, which lands on 150 to 300 of the board.
Node& add_trimmed(Node& parent, const Picture& picture, Rect box) {
    Node& board = add_group(parent, box.origin());
    const Size quarter{box.w / 2, box.h / 2};
    const Size cut{picture->size().w - box.w, picture->size().h - box.h};
    for (const int across : {0, 1})
        for (const int down : {0, 1})
            add_picture(board, picture, {-cut.w * across, -cut.h * down})
                .set_mask(
                    Rect{(quarter.w + cut.w) * across, (quarter.h + cut.h) * down, quarter.w, quarter.h});
    return board;
}

Text_field& add_text(Node& parent, std::string_view text, Text_format format, Rect box, Align align) {
    // The text is shortened before the field is made, so the field itself never holds the rest.
    return add_field(parent, line_head(text, box.w), format, box, align, Flow::line);
}

Text_field& add_paragraph(Node& parent, std::string text, Text_format format, Rect box, Align align) {
    return add_field(parent, std::move(text), format, box, align, Flow::wrapped);
}

Node& add_fill(Node& parent, Rect box, Colour colour, double corner_radius) {
    return parent.add<Rectangle>(box.size(), colour, corner_radius).set_position(box.origin());
}

Node& add_plate(Node& parent, Rect box, Colour ground) {
    constexpr double corner_radius = 6;
    return add_fill(parent, box, ground, corner_radius).set_alpha(0.92);
}

Bitmap& add_button(Node& parent, const Picture& picture, Point position, Handler tapped) {
    Bitmap& button = add_picture(parent, picture, position);
    button.on_tap(std::move(tapped));
    return button;
}

Node& add_small_button(Node& parent, const Picture& picture, double scale, Rect area, Handler tapped) {
    Node& button = add_group(parent, area.origin()).on_tap(std::move(tapped));
    // Drawn at alpha 0, this rectangle gives the button the whole area's extent, which the small
    // picture alone would not.
    button.add<Rectangle>(area.size(), night).set_alpha(0);
    // The group already stands at the area's origin, so the centre has to be taken relative to it.
    add_around(button, picture, area.centre() - area.origin(), scale);
    return button;
}

Rect tray_under(Rect board) {
    // A board ending at 300 gets a 60 deep strip of its own width. One ending at 420 or lower gets
    // the info bar's height instead: with x 150 the tray runs from 125, with x 50 from 50, and in
    // both cases it ends at 600, where the resources begin.
    if (board.bottom() < info_bar_place.y)
        return {board.x, board.bottom(), board.w, tray_depth};
    const double left = std::min(board.x, info_bar_place.x);
    return {left, info_bar_place.y, resource_board_place.x - left, info_bar_place.h};
}

void add_button_tray(Node& parent, const Other_pic& pic, Rect board) {
    const Rect tray = tray_under(board);
    // It reaches up behind a board that is wide enough to hide its upper frame.
    const double tuck = tray.x < board.x ? 0 : 16;
    add_tray(parent, pic, {tray.x, tray.y - tuck, tray.w, tray.h + tuck});
}

void add_tray(Node& parent, const Other_pic& pic, Rect box) {
    add_trimmed(parent, pic.big_board_2_pic, box);
}

void add_bare_toolbar(Node& parent, const Other_pic& pic, double width) {
    // The box has the picture's full height, so add_trimmed cuts nothing from the height and
    // shortens just the width.
    add_trimmed(parent, pic.tool_bar_pic, {0, 0, width, pic.tool_bar_pic->size().h});
}

Point below_left(Rect board, int place) {
    const Rect row = button_row(board);
    return {row.x + place * (button_size.w + button_gap), row.y};
}

// Counts leftwards from the right end: in a row ending at 590, place 0 is at 470 and place 1 at
// 342.
Point below_right(Rect board, int place) {
    const Rect row = button_row(board);
    return {row.right() - button_size.w - place * (button_size.w + button_gap), row.y};
}

} // namespace quarnel
