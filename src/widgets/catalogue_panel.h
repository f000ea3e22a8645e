#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// A catalogue of kinds to make, nine tiles to a page, with the switch that decides whether a tap on
/// one opens its page first or makes it at once.
class Catalogue_panel : public Panel {
public:
    using Panel::Panel;

protected:
    static constexpr int tiles_per_page = 9;

    /// Draws the board with its title, switch and buttons, and gives what it covers.
    Rect add_catalogue_board(Node& board, const std::string& title, bool& detail_on_yn, int& page_start,
                             int count);
    /// The place of a page's tile 0 to 8.
    static Rect tile_place(Rect frame, int tile, Size size);
    /// Adds the lock, or else the stock count and the badge of a new kind, to a tile that covers `face`.
    void add_stock_marks(Node& tile, Rect face, const Stock& stock, Text_format format, Colour plate) const;
};

} // namespace quarnel
