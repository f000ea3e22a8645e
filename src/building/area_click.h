#pragma once

#include "widgets/catalogue_panel.h"

namespace quarnel {

/// The room panel of one cell: the build grid while the cell is unbuilt, else the room's setup board.
class Area_click : public Catalogue_panel {
public:
    /// The grid reopens on the page last viewed, so `page_start` outlasts the panel.
    Area_click(Shell& shell, Place at, int& page_start)
        : Catalogue_panel(shell), at_(at), page_start_(page_start) {}

private:
    void show_board(Node& board) override;
    void sub_panel_changed() override;

    void show_build_grid(Node& board);
    void setup_area_detail(Room_kind kind);

    // In setup_board.cpp.
    void show_setup_board(Node& board);
    void add_content_rows(Node& board, Rect frame, const Fittings& fittings);
    void add_creature_row(Node& board, Rect row, int order);
    void add_trap_row(Node& board, Rect row, Device_kind kind, Device& trap);
    void add_kennel_row(Node& board, Rect row, Doggy_kind kind);
    void add_item_row(Node& board, Rect row);
    void add_destroy_row(Node& board, Rect row);
    Node& add_row(Node& board, Rect row);
    Node& add_clear_button(Node& board, Rect row, bool filled, Handler clear);

    Place at_;
    int& page_start_;
    int destroy_wait_ = 0; ///< frames until Demolish answers
};

} // namespace quarnel
