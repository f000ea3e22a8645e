#pragma once

#include "widgets/panel.h"

#include <optional>

namespace quarnel {

/// Picks a creature and then its partner, and fuses the two into one of a stronger kind.
class Creature_synthesis_click : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override;
    bool can_pick(int index) const;
    void synthesis_check(int index);
    void synthesise(int first, int second);
    void step_back();
    void forget_picks();

    std::optional<int> choosed_no_1_;
    std::optional<int> choosed_no_2_;
    int page_start_ = 0;
};

} // namespace quarnel
