/*
 * Offers a single picture, and a tap on it puts `Shop_gem` in place of this board. Nothing is
 * bought here.
 */
#include "menus/shop.h"

#include "menus/shop_gem.h"
#include "widgets/parts.h"

namespace quarnel {

void Shop::show_board(Node& board) {
    const Rect frame = add_board(board, pic_, pic_.board_1_pic);
    add_illustrated_text(board, lang_.text_choose_shop, pic_.shop_btn_devilcoin_pic, frame).on_tap([this] {
        shell_.play(Sound::ok_sound);
        open_instead<Shop_gem>();
    });
    add_cancel(frame);
}

} // namespace quarnel
