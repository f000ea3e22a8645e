#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The way into the devil-coin shop.
class Shop : public Panel {
public:
    explicit Shop(Shell& shell) : Panel(shell) {}

private:
    void show_board(Node& /*board*/) override { leave(); }
};

} // namespace quarnel
