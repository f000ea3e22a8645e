#pragma once

#include "widgets/panel.h"

#include <optional>

namespace quarnel {

/// One item with its effects. Given a `target` cell, its OK lays the item there.
class Equip_detail_click : public Panel {
public:
    Equip_detail_click(Shell& shell, int item, std::optional<Place> target)
        : Panel(shell), item_(item), target_(target) {}

private:
    void show_board(Node& board) override;
    void lay_item(Place at);

    int item_;
    std::optional<Place> target_;
};

} // namespace quarnel
