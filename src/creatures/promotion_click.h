#pragma once

#include "actions/bosses.h"
#include "widgets/panel.h"

namespace quarnel {

/// The last boss and the four generals.
class Promotion_click : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override;
    void add_row(Node& board, Rect frame, Boss_slot slot);
};

} // namespace quarnel
