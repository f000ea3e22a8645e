#pragma once

#include "model/creature.h"
#include "model/room.h"
#include "platform/node.h"

// The pages that present a room kind or a creature kind, in the catalogues and in the shop alike.
// Each is laid out on the parchment board that covers `frame`.

namespace quarnel {

class Shell;

enum class Costs { hidden, shown };

void add_room_page(Node& board, Shell& shell, const Area& area, Rect frame, Costs costs);

/// A creature's picture, star and name across the top of the board. Gives the first free line beside
/// the picture.
Rect add_creature_heading(Node& board, const Shell& shell, const qn_creature& creature, Rect frame);
/// A creature's hit points, attack and defence in the lower half of the board.
void add_creature_abilities(Node& board, const Shell& shell, const qn_creature& creature, std::string_view hp,
                            Rect frame);

} // namespace quarnel
