#pragma once

#include "widgets/panel.h"

namespace quarnel {

const Picture& doggy_picture(const Other_pic& pic, Doggy_kind kind);

/// A kennel of either kind: each doggy's switch, and its points between attack and defence.
class Doggy_click : public Panel {
public:
    Doggy_click(Shell& shell, Doggy_kind kind, Place at) : Panel(shell), kind_(kind), at_(at) {}

private:
    void show_board(Node& board) override;
    void add_points(Node& board, Rect row, qn_doggy& doggy);
    void add_switch(Node& board, Rect area, qn_doggy& doggy, bool open_yn);

    Doggy_kind kind_;
    Place at_;
};

} // namespace quarnel
