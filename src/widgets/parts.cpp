#include "widgets/parts.h"

#include "shell/shell.h"
#include "shell/text.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr double big_board_top = 66;
constexpr double icon_gap = 4;

/// What is left of a box to the right of its first `taken` units.
Rect rest_of(Rect box, double taken) {
    return {box.x + taken, box.y, box.w - taken, box.h};
}

} // namespace

Rect add_big_board(Node& parent, const Shell& shell) {
    return add_centred(parent, shell.pic.big_board_pic, big_board_top).bounds();
}

void add_board_title(Node& parent, std::string title, Rect frame, double spare) {
    add_text(parent, std::move(title), Text::textfo20_bla,
             {frame.x + board_margin, frame.y + 12, frame.w - 2 * board_margin - spare, line_height});
}

void add_section_title(Node& parent, const std::string& title, Rect box) {
    add_text(parent, fmt::format("<{}>", title), Text::textfo20_bla, box);
}

Text_field& add_icon_text(Node& parent, const Picture& icon, std::string text, Text_format format, Rect box,
                          double icon_scale) {
    const Size size = icon->size();
    add_picture(parent, icon, {box.x, box.centre().y - size.h * icon_scale / 2}, icon_scale);
    return add_text(parent, std::move(text), format, rest_of(box, size.w * icon_scale + icon_gap));
}

void add_star(Node& parent, const Shell& shell, int star, Rect box) {
    const Rect face = add_fitted(parent, shell.pic.star_pic, box).bounds();
    // A star's heart lies a little below the middle of its picture.
    add_text(parent, std::to_string(star), Text::textfo20_whi, {face.x + 6, face.y + 1, face.w - 12, face.h},
             Align::centre);
}

void add_star_and_name(Node& parent, const Shell& shell, int star, std::string name, Rect box) {
    const Size size = shell.pic.star_pic->size();
    add_star(parent, shell, star, {box.x, box.centre().y - size.h / 2, size.w, size.h});
    add_text(parent, std::move(name), Text::textfo20_bla, rest_of(box, size.w + icon_gap));
}

Node& add_room_tile(Node& parent, const Shell& shell, Room_kind kind, Point position, double scale) {
    Node& tile = add_group(parent, position).set_scale(scale);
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

const Picture& resource_icon(const Shell& shell, Resource resource) {
    switch (resource) {
    case Resource::bone: return shell.pic.bone_pic;
    case Resource::soul: return shell.pic.soul_pic;
    case Resource::resentment: return shell.pic.resentment_pic;
    case Resource::devilcoin: break;
    }
    return shell.pic.devilcoin_pic;
}

void add_cost(Node& parent, const Shell& shell, Resource resource, int amount, Text_format format, Rect box) {
    add_icon_text(parent, resource_icon(shell, resource), fmt::format("x {}", amount), format, box, 0.75);
}

} // namespace quarnel
