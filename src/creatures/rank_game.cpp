#include "creatures/rank_game.h"

#include "platform/system.h"
#include "shell/build_settings.h"
#include "widgets/parts.h"

namespace quarnel {

void Rank_game::show_board(Node& board) {
    const Rect frame =
        add_illustrated_board(board, shell_, lang_.text_rank, shell_.pictures.creature_pic_arr[4]);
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
