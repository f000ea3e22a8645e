#pragma once

#include "actions/purchases.h"
#include "widgets/panel.h"

namespace quarnel {

/// The devil-coin shop: the goods of one tab at the left, and the chosen product at the right.
class Shop_gem : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override;
    void add_tabs(Node& board);
    void add_tile(Node& board, int slot);
    void add_product_picture(Node& tile, const Product& product, Rect face);
    void show_product_detail(Node& board, const Product& product);
    void add_till(Node& board, const Product& product);

    void set_quantity(int packs);
    void buy(const Product& product);

    Shop_sort shop_sort_ = Shop_sort::boost;
    int page_start_ = 0;
    const Product* chosen_ = nullptr;
    int adj_num_ = 1; ///< The quantity, in packs.
};

} // namespace quarnel
