#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The game menu. It leads to the volumes, the about screen and the restart.
class Menu_click : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override;

    template <class Opened>
    void add_entry(Node& board, const Picture& picture, int place);
};

} // namespace quarnel
