#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The page of a creature kind, whose OK creates one.
class Creature_choice_detail_click : public Panel {
public:
    Creature_choice_detail_click(Shell& shell, int kind) : Panel(shell), kind_(kind) {}

    /// Creates a creature, or shows why not. The page stays for the next unless the detail switch is off.
    void create();

private:
    void show_board(Node& board) override;

    int kind_;
};

} // namespace quarnel
