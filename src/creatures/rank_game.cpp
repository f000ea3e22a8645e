/*
 * Asks for a rating, with an OK that opens the rating link and then leaves the board. `rank_yn` is
 * set by the tap itself, whether or not a rating follows.
 */
#include "creatures/rank_game.h"

#include "platform/system.h"
#include "shell/build_settings.h"
#include "widgets/parts.h"

namespace quarnel {

void Rank_game::show_board(Node& board) {
    constexpr int little_momo = 4;
    const Rect frame = add_big_board(board, shell_);
    add_illustrated_text(board, lang_.text_rank, shell_.pictures.creature_pic_arr[little_momo], frame);
    add_cancel(frame);
    add_ok(frame, [this] { rank_ok(); });
}

void Rank_game::rank_ok() {
    shell_.play(Sound::ok_sound);
    world_.rank_yn = true;
    shell_.platform.system.open_link(build_settings::rating_link);
    leave();
}

} // namespace quarnel
