#pragma once

#include "creatures/creature_target.h"
#include "widgets/panel.h"

namespace quarnel {

/// The roster of the player's creatures, which leads to everything that is done with them.
class Creature_click : public Panel {
public:
    explicit Creature_click(Shell& shell, Creature_target target = Browsing{})
        : Panel(shell), target_(target) {}

private:
    void show_board(Node& board) override;
    void add_making_buttons(Node& board, Rect frame);
    void show_first_hints();
    void offer_rate_prompt();

    Creature_target target_;
    int page_start_ = 0;
};

} // namespace quarnel
