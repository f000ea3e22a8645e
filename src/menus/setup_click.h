#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The settings.
class Setup_click : public Panel {
public:
    explicit Setup_click(Shell& shell) : Panel(shell) {}

private:
    void show_board(Node& /*board*/) override { leave(); }
};

} // namespace quarnel
