#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The way into the devil-coin shop.
class Shop : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override;
};

} // namespace quarnel
