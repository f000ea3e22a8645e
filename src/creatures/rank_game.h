#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// Asks the player to rate the game.
class Rank_game : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override;
    void rank_ok();
};

} // namespace quarnel
