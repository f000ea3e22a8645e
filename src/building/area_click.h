#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The room panel of one cell.
class Area_click : public Panel {
public:
    explicit Area_click(Shell& shell, Place /*at*/, int& /*page_start*/) : Panel(shell) {}

private:
    void show_board(Node& /*board*/) override { leave(); }
};

} // namespace quarnel
