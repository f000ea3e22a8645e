#pragma once

#include "widgets/catalogue_panel.h"

namespace quarnel {

/// The catalogue of the creature kinds that can be created.
class Creature_choice_click : public Catalogue_panel {
public:
    using Catalogue_panel::Catalogue_panel;

private:
    void show_board(Node& board) override;
    void creature_choice_detail_active(int kind);

    int page_start_ = 0;
};

} // namespace quarnel
