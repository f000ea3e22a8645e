#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The list of all items.
class Equip_click : public Panel {
public:
    explicit Equip_click(Shell& shell) : Panel(shell) {}

private:
    void show_board(Node& /*board*/) override { leave(); }
};

} // namespace quarnel
