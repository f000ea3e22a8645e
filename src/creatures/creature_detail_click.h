#pragma once

#include "creatures/creature_target.h"
#include "widgets/panel.h"

namespace quarnel {

/// One creature of the roster, with what can be done to it.
class Creature_detail_click : public Panel {
public:
    Creature_detail_click(Shell& shell, int index, Creature_target target)
        : Panel(shell), index_(index), target_(target) {}

private:
    void show_board(Node& board) override;
    void add_record(Node& board, Rect frame);
    void add_revival(Node& board, Rect frame);

    void choose();
    void revive();
    void rename();
    void del_creature_confirm();

    qn_creature& creature() { return world_.creature.creature_arr[index_]; }

    int index_;
    Creature_target target_;
};

} // namespace quarnel
