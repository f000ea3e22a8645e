/*
 * Builds the pieces that boards share out of pictures, fills and texts added to a parent node. A
 * board function returns the rectangle it covers, and callers place titles, pages and buttons from
 * that. Smaller pieces build on one another: a list of costs is made of cost lines, and each of
 * those is an icon with a text. Nothing here keeps state, so a redraw simply calls these functions
 * again on a cleared board.
 */
#include "widgets/parts.h"

#include "shell/shell.h"
#include "shell/text.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr double icon_gap = 4;

} // namespace

Rect add_board(Node& parent, const Other_pic& pic, const Picture& board) {
    const Size size = board->size();
    // The smaller y wins: a board that would reach past info_bar_place.y from board_top is lifted
    // until its foot rests exactly there.
    const Rect frame{(s_width - size.w) / 2, std::min(board_top, info_bar_place.y - size.h), size.w, size.h};
    add_button_tray(parent, pic, frame);
    add_picture(parent, board, frame.origin());
    return frame;
}

Rect add_big_board(Node& parent, const Shell& shell) {
    return add_board(parent, shell.pic, shell.pic.big_board_pic);
}

Node& add_illustrated_text(Node& parent, std::string text, const Picture& picture, Rect frame) {
    const Rect page = frame.inset(board_margin);
    // The paragraph comes first because its measured height decides how much of the page is left
    // for the picture.
    const double taken = add_paragraph(parent, std::move(text), Text::textfo20_bla, page).text_size().h;
    return add_fitted(parent, picture, {page.x, page.y + taken, page.w, page.h - taken});
}

void add_board_title(Node& parent, std::string_view title, Rect frame, double spare) {
    add_text(parent, title, Text::textfo20_bla,
             {frame.x + board_margin, frame.y + 11, frame.w - 2 * board_margin - spare, line_height});
}

void add_section_title(Node& parent, const std::string& title, Rect box) {
    add_text(parent, fmt::format("<{}>", title), Text::textfo20_bla, box);
}

Text_field& add_icon_text(Node& parent, const Picture& icon, std::string_view text, Text_format format,
                          Rect box, double icon_scale) {
    // The text starts after the scaled width of the icon: one 40 units wide at 0.75 takes 30, so
    // the text begins 34 units in.
    const Size size = icon->size();
    add_picture(parent, icon, {box.x, box.centre().y - size.h * icon_scale / 2}, icon_scale);
    return add_text(parent, text, format, rest_of(box, size.w * icon_scale + icon_gap));
}

void add_star(Node& parent, const Shell& shell, int star, Rect box) {
    const Rect face = add_fitted(parent, shell.pic.star_pic, box).bounds();
    // A star's heart lies a little below the middle of its picture.
    add_text(parent, std::to_string(star), Text::textfo20_whi, {face.x + 6, face.y + 1, face.w - 12, face.h},
             Align::centre);
}

void add_star_and_name(Node& parent, const Shell& shell, int star, std::string_view name, Rect box) {
    const Size size = shell.pic.star_pic->size();
    // This box has the picture's own size, so the star is centred on the row's height and its
    // width matches the room left before the name.
    add_star(parent, shell, star, {box.x, box.centre().y - size.h / 2, size.w, size.h});
    add_text(parent, name, Text::textfo20_bla, rest_of(box, size.w + icon_gap));
}

Node& add_room_tile(Node& parent, const Shell& shell, Room_kind kind, Point position, double scale) {
    Node& tile = add_group(parent, position).set_scale(scale);
    // The corridor goes in first so that the room's picture lies over it.
    for (const Room_kind layer : {Room_kind::corridor, kind})
        add_picture(tile, shell.pictures.area_pic_arr[number_of(layer)]);
    return tile;
}

Node& add_creature_tile(Node& parent, const Shell& shell, const Picture& picture, Point position,
                        double scale) {
    Node& tile = add_group(parent, position).set_scale(scale);
    add_picture(tile, shell.pic.creature_block_pic);
    add_picture(tile, picture);
    return tile;
}

void add_vacancy(Node& parent, const Shell& shell, const Picture& figure, Rect tile, double scale) {
    add_around(parent, figure, tile.centre(), scale).set_alpha(idle_alpha);
    const Picture plus = shell.platform.loader.embedded_picture("vacancy_plus");
    // The middle of the plus is 2 units inside the tile's right edge, so a plus 20 wide sticks out
    // by 8. The scale applies to the figure alone.
    add_picture(parent, plus, {tile.right() - plus->size().w / 2 - 2, tile.bottom() - plus->size().h});
}

const Picture& resource_icon(const Shell& shell, Resource resource) {
    switch (resource) {
    case Resource::bone: return shell.pic.bone_pic;
    case Resource::soul: return shell.pic.soul_pic;
    case Resource::resentment: return shell.pic.resentment_pic;
    // Devilcoin breaks out to the return below, which gives the function a result on every path.
    case Resource::devilcoin: break;
    }
    return shell.pic.devilcoin_pic;
}

void add_cost(Node& parent, const Shell& shell, Resource resource, int amount, Text_format format, Rect box) {
    add_icon_text(parent, resource_icon(shell, resource), fmt::format("x {}", amount), format, box, 0.75);
}

void add_cost_lines(Node& parent, const Shell& shell, const Cost& cost, Text_format affordable, Rect line) {
    for (const Reward part : {Reward{Resource::bone, cost.bone}, Reward{Resource::soul, cost.soul},
                              Reward{Resource::resentment, cost.resentment}}) {
        // Holding exactly the amount counts as enough. A part that costs nothing still takes its
        // line, as "x 0".
        const bool enough = shell.world.resource(part.kind).get() >= part.amount;
        add_cost(parent, shell, part.kind, part.amount, enough ? affordable : Text::textfo24_red, line);
        line = line_below(line);
    }
}

} // namespace quarnel
