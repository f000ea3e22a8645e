#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The page of a room kind, whose OK builds it on a cell.
class Area_detail_click : public Panel {
public:
    Area_detail_click(Shell& shell, Room_kind kind, Place at) : Panel(shell), kind_(kind), at_(at) {}

    /// Builds the room and closes, or shows why not.
    void check_area();

private:
    void show_board(Node& board) override;

    Room_kind kind_;
    Place at_;
};

} // namespace quarnel
