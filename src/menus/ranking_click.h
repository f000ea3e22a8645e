#pragma once

#include "widgets/paged_table.h"
#include "widgets/panel.h"

namespace quarnel {

/// The dungeon among its rivals, by reputation and by force.
class Ranking_click : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override;

    int page_start_ = 0;
};

} // namespace quarnel
