/*
 * Sells products in packs: a tab selects the sort, a tile the product, and the till the number of
 * packs. These choices are kept in `shop_sort_`, `page_start_`, `chosen_` and `adj_num_`; the
 * handlers change them and redraw, and `show_board` builds the whole board from them. Details and
 * till appear only while a product is chosen. Buying goes through a confirmation to `buy`, which
 * refreshes and saves only if the purchase is not refused.
 */
#include "menus/shop_gem.h"

#include "shell/text.h"
#include "widgets/confirm_dialog.h"
#include "widgets/kind_pages.h"
#include "widgets/parts.h"
#include "widgets/rising_ok.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr Rect shelf{66, board_top, 268, 320};
constexpr Rect page{shelf.right(), board_top, 400, 320};

// The tiles are numbered down the columns.
constexpr int tiles_per_column = 5;
// Three full columns. `add_tile` derives the column from the slot, so a larger number would start
// a fourth one.
constexpr int tiles_per_page = 15;
// Measured from `first_tile`, three columns reach 12 + 3 × 82 = 258 of the shelf's 268, and five
// rows reach 10.5 + 5 × 60 = 310.5 of its 320.
constexpr Size tile_pitch{82, 60};
constexpr Colour chosen_ground = 0xFFCB45;
constexpr Point first_tile{12, 10.5};

} // namespace

void Shop_gem::show_board(Node& board) {
    // Added first, so that it lies behind both the shelf and the page.
    add_button_tray(board, pic_, united(shelf, page));
    add_tabs(board);
    add_picture(board, pic_.product_board_pic, shelf.origin());
    for (int slot = 0; slot < tiles_per_page; ++slot)
        add_tile(board, slot);
    add_cancel(shelf);
    add_page_arrows(shelf, page_start_, tiles_per_page, static_cast<int>(products_of(shop_sort_).size()),
                    Sound::ok_sound);

    add_picture(board, pic_.big_board_pic, page.origin());
    if (chosen_) {
        show_product_detail(board, *chosen_);
        add_till(board, *chosen_);
    }
}

void Shop_gem::add_tabs(Node& board) {
    add_bare_toolbar(board, pic_, shelf.right() - 4); // It leaves the banked time in sight.
    const auto add_tab = [&](Shop_sort sort, const Picture& picture) {
        // Tabs share the pitch of the tile columns: a sort numbered 1 stands over the first
        // column, and one numbered 2 stands 82 further right.
        const double x = shelf.x + first_tile.x + tile_pitch.w * (number_of(sort) - 1) + 4;
        // So that a dim tab is dark, not see-through.
        add_plate(board, Rect{x, 0, picture->size().w, picture->size().h + 4}.inset(2));
        Node& tab = add_button(board, picture, {x, 0}, [this, sort] {
            shell_.play(Sound::ok_sound);
            shop_sort_ = sort;
            // The old page and choice belong to the list of the previous tab. If kept, the page
            // could start beyond the end of a shorter list, and the till would still sell a
            // product that is no longer on the shelf.
            page_start_ = 0;
            chosen_ = nullptr;
            redraw();
        });
        tab.set_name(fmt::format("shop{}", number_of(sort))).set_alpha(sort == shop_sort_ ? 1 : 0.6);
    };
    add_tab(Shop_sort::boost, pic_.shop_btn_other_pic);
    add_tab(Shop_sort::room, pic_.shop_btn_room_pic);
    add_tab(Shop_sort::creature, pic_.shop_btn_creature_pic);
}

void Shop_gem::add_tile(Node& board, int slot) {
    const std::span<const Product> products = products_of(shop_sort_);
    const int index = page_start_ + slot;
    // With 20 products the second page starts at index 15, so its slots 0 to 4 are filled and 5 to
    // 14 have no product. `chosen_` keeps this pointer across redraws and is compared by address,
    // so the products must stay where they are in memory.
    const Product* product = index < std::ssize(products) ? &products[index] : nullptr;
    const int column = slot / tiles_per_column;
    // Slot 7 is in column 1 and row 2, which gives an offset of 82 across and 120 down.
    const Point offset{tile_pitch.w * column, tile_pitch.h * (slot % tiles_per_column)};

    // The name counts through all pages: the first tile of the second page is "item016".
    Node& tile = board.add().set_name(fmt::format("item{:03}", index + 1));
    const Rect face =
        add_picture(tile, pic_.shop_item_block_pic, shelf.origin() + first_tile + offset).bounds();
    if (product) {
        if (product == chosen_)
            add_plate(tile, face.inset(3), chosen_ground);
        add_product_picture(tile, *product, face);
        add_text(tile, std::to_string(product->units), Text::textfo20_bla,
                 {face.x, face.bottom() - line_height, face.w - 8, line_height - 4}, Align::right);
    } else {
        tile.set_alpha(idle_alpha);
    }
    // Empty tiles take taps too. They set `chosen_` to null, which removes the details and the
    // till. `set_quantity` puts the number of packs back to 1 and does the redraw that shows the
    // new choice.
    tile.on_tap([this, product] {
        chosen_ = product;
        set_quantity(1);
    });
}

void Shop_gem::add_product_picture(Node& tile, const Product& product, Rect face) {
    // `id` has a meaning only together with `sort`, as each sort uses it to look in a different
    // place.
    switch (product.sort) {
    case Shop_sort::boost:
        add_fitted(tile, shell_.pictures.shop_item_pic_arr[product.id],
                   {face.x + 6, face.y + 4, 52, face.h - 8});
        break;
    case Shop_sort::room:
        add_room_tile(tile, shell_, Room_kind{product.id}, face.origin() + Point{10, 15}, 0.4);
        break;
    case Shop_sort::creature:
        add_picture(tile, shell_.pictures.creature_pic_arr[product.id], face.origin() + Point{12, 9}, 0.5);
        break;
    }
}

void Shop_gem::show_product_detail(Node& board, const Product& product) {
    switch (product.sort) {
    case Shop_sort::boost:
        add_paragraph(board, lang_.text_shop_dsc[product.id], Text::textfo20_bla, page.inset(board_margin));
        break;
    case Shop_sort::room:
        add_room_page(board, shell_, world_.room.area_arr[product.id], page, Costs::hidden);
        break;
    case Shop_sort::creature: {
        const qn_creature& kind = world_.creature.creature_base_arr[product.id];
        add_creature_heading(board, shell_, kind, page);
        add_creature_abilities(board, shell_, kind, std::to_string(kind.max_hp), page);
        break;
    }
    }
}

void Shop_gem::add_till(Node& board, const Product& product) {
    constexpr double arrow_width = 38;
    constexpr double arrow_scale = 1.35;
    const Rect counter = add_picture(board, pic_.adj_board_pic, below_left(page)).bounds();
    const Rect left_end{counter.x, counter.y, arrow_width, counter.h};
    add_small_button(board, pic_.arrow_down_2_pic, arrow_scale, left_end, [this] {
        // The dimming only shows that one pack is the least; this test is what enforces it. The
        // other arrow has no upper limit here.
        if (adj_num_ > 1)
            set_quantity(adj_num_ - 1);
    }).set_alpha(adj_num_ > 1 ? 1 : idle_alpha);
    add_small_button(board, pic_.arrow_up_2_pic, arrow_scale, rest_of(counter, counter.w - arrow_width),
                     [this] { set_quantity(adj_num_ + 1); });
    add_text(board, fmt::format("{} {}", adj_num_, lang_.text_unit), Text::textfo20_bla,
             {counter.x + arrow_width, counter.y, counter.w - 2 * arrow_width, counter.h}, Align::centre);

    const Rect price = add_picture(board, pic_.price_board_pic, {counter.right() + 4, counter.y}).bounds();
    add_icon_text(board, pic_.devilcoin_pic, fmt::format("x{}", product.price_of(adj_num_)),
                  Text::textfo20_bla, price.inset(7), 0.85);
    // Both handlers refer to the product itself, which is the one behind `chosen_` and not a local
    // copy. The number of packs is read from `adj_num_` only when `buy` runs.
    add_button(board, pic_.btn_shop_buy_pic, below_right(page), [this, &product] {
        show_confirm(*this, shell_, lang_.text_ok_not, [this, &product] { buy(product); });
    });
}

void Shop_gem::set_quantity(int packs) {
    shell_.play(Sound::ok_sound);
    adj_num_ = packs;
    redraw();
}

void Shop_gem::buy(const Product& product) {
    shell_.play(Sound::system_sound);
    const Purchase purchase = buy_ok(world_, product, adj_num_);
    // A refusal shows its hint and ends here, with the choice and the quantity kept.
    if (purchase.refusal)
        return shell_.show_hint(*purchase.refusal);
    // This hint comes with a purchase that went through, so the work goes on after it.
    if (purchase.news)
        shell_.show_hint(*purchase.news);
    shell_.acc_time_changed.emit();
    shell_.refresh_resource();
    shell_.save_game();
    show_buy_hint(*this, shell_.platform, {670, 370});
}

} // namespace quarnel
