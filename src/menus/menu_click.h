#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The game menu. It finishes with `change_yn` when the player has confirmed a restart.
class Menu_click : public Panel {
public:
    explicit Menu_click(Shell& shell) : Panel(shell) {}

private:
    void show_board(Node& /*board*/) override { leave(); }
};

} // namespace quarnel
