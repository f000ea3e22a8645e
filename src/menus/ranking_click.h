#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The dungeon among its rivals.
class Ranking_click : public Panel {
public:
    explicit Ranking_click(Shell& shell) : Panel(shell) {}

private:
    void show_board(Node& /*board*/) override { leave(); }
};

} // namespace quarnel
