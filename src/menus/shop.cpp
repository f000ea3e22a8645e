#include "menus/shop.h"

#include "menus/shop_gem.h"
#include "shell/text.h"
#include "widgets/parts.h"

namespace quarnel {

void Shop::show_board(Node& board) {
    const Rect frame = add_centred(board, pic_.board_1_pic, message_top).bounds();
    const Rect page = frame.inset(board_margin);
    add_paragraph(board, lang_.text_choose_shop, Text::textfo20_bla,
                  {page.x, page.y, page.w, 2 * line_height});
    add_fitted(board, pic_.shop_btn_devilcoin_pic,
               {page.x, page.y + 2 * line_height, page.w, page.h - 2 * line_height})
        .on_tap([this] {
            shell_.play(Sound::ok_sound);
            open_instead<Shop_gem>();
        });
    add_cancel(frame);
}

} // namespace quarnel
