#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The last boss and the four generals.
class Promotion_click : public Panel {
public:
    explicit Promotion_click(Shell& shell) : Panel(shell) {}

private:
    void show_board(Node& /*board*/) override { leave(); }
};

} // namespace quarnel
