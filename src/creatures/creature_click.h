#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The roster of the player's creatures.
class Creature_click : public Panel {
public:
    explicit Creature_click(Shell& shell) : Panel(shell) {}

private:
    void show_board(Node& /*board*/) override { leave(); }
};

} // namespace quarnel
