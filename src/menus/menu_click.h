#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The game menu. It finishes with `change_yn` when the player has confirmed a restart.
class Menu_click : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override;
    void sub_panel_changed() override { leave_changed(); }

    template <class Opened>
    void add_entry(Node& board, const Picture& picture, int place);
};

} // namespace quarnel
