/*
 * Shows what a room kind costs and tries to build it on the cell. The OK button and the direct
 * call from the build grid share one path, so both meet the same checks.
 */
#include "building/area_detail_click.h"

#include "actions/rooms.h"
#include "widgets/kind_pages.h"
#include "widgets/parts.h"

namespace quarnel {

void Area_detail_click::show_board(Node& board) {
    world_.room.area_stat_arr[kind_].first_time = false;
    const Rect frame = add_big_board(board, shell_);
    add_room_page(board, shell_, world_.room.area_arr[kind_], frame, Costs::shown);
    add_cancel(frame);
    add_ok(frame, [this] { check_area(); });
}

void Area_detail_click::check_area() {
    // An empty refusal means that the build went through; otherwise it holds the hint to show, and
    // the page stays open.
    if (const Refusal refusal = check_area_ok(world_, kind_, at_))
        return shell_.show_hint(*refusal);
    shell_.play(Sound::system_sound);
    shell_.refresh_resource();
    leave_changed();
}

} // namespace quarnel
