#pragma once

#include "model/room.h"
#include "shell/layout.h"

// The small things that several boards show, so that they look the same on all of them.

namespace quarnel {

class Shell;

/// The margin inside every parchment board.
inline constexpr double board_margin = 20;
/// The height of a line of text on a board.
inline constexpr double line_height = 30;

/// What is left of a box to the right of its first `taken` units.
constexpr Rect rest_of(Rect box, double taken) {
    return {box.x + taken, box.y, box.w - taken, box.h};
}

/// A box of the same size directly below.
constexpr Rect line_below(Rect line) {
    return {line.x, line.bottom(), line.w, line.h};
}

/// Adds a panel's board, centred, with the tray for its buttons, and gives what the board covers. One that
/// is too tall to leave room for a strip under it stands on the foot of the main screen instead.
Rect add_board(Node& parent, const Other_pic& pic, const Picture& board);
/// The usual parchment board.
Rect add_big_board(Node& parent, const Shell& shell);
/// Fills the board that covers `frame` with a text and a picture under it, and gives the picture.
Node& add_illustrated_text(Node& parent, std::string text, const Picture& picture, Rect frame);
/// The heading in the top left corner of the board that covers `frame`, leaving `spare` free at the right.
void add_board_title(Node& parent, std::string_view title, Rect frame, double spare = 0);
/// A heading in angle brackets.
void add_section_title(Node& parent, const std::string& title, Rect box);

/// An icon at the left of the box, followed by a text.
Text_field& add_icon_text(Node& parent, const Picture& icon, std::string_view text, Text_format format,
                          Rect box, double icon_scale = 1);
/// The star with its count on it, centred in the box.
void add_star(Node& parent, const Shell& shell, int star, Rect box);
/// The star at the left of the box, followed by a name.
void add_star_and_name(Node& parent, const Shell& shell, int star, std::string_view name, Rect box);

/// A room kind's picture on the corridor's ground.
Node& add_room_tile(Node& parent, const Shell& shell, Room_kind kind, Point position, double scale = 1);
/// A creature's picture on its backing tile; a null picture leaves the tile empty.
Node& add_creature_tile(Node& parent, const Shell& shell, const Picture& picture, Point position,
                        double scale = 1);

/// Marks an empty tile as one to fill: a faint figure of what belongs there, centred on it at `scale`, and a
/// plus.
void add_vacancy(Node& parent, const Shell& shell, const Picture& figure, Rect tile, double scale);

const Picture& resource_icon(const Shell& shell, Resource resource);
/// A resource's icon and "x <amount>".
void add_cost(Node& parent, const Shell& shell, Resource resource, int amount, Text_format format, Rect box);
/// The three costs one below another from `line`, each red if the player can't pay it.
void add_cost_lines(Node& parent, const Shell& shell, const Cost& cost, Text_format affordable, Rect line);

} // namespace quarnel
