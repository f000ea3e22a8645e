#pragma once

#include "widgets/paged_table.h"
#include "widgets/panel.h"

#include <optional>

namespace quarnel {

/// The list of all items, opened to browse or to choose one for the `target` cell.
class Equip_click : public Panel {
public:
    explicit Equip_click(Shell& shell, std::optional<Place> target = {}) : Panel(shell), target_(target) {}

private:
    void show_board(Node& board) override;
    void fill_row(Paged_table& table, int row, int item);
    void equip_detail_active(int item);

    std::optional<Place> target_;
    int page_start_ = 0;
};

} // namespace quarnel
