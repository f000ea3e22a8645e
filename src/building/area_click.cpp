/*
 * Fills the room panel by the state of its cell. Tapping a tile of the grid leads through the lock
 * check to the kind's page, which does the building, or builds at once when the detail switch is
 * off. The setup board's rows and their handlers are defined in setup_board.cpp.
 */
#include "building/area_click.h"

#include "actions/rooms.h"
#include "building/area_detail_click.h"
#include "shell/text.h"
#include "widgets/parts.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarnel {
namespace {

/// By star, and by number within a star.
std::vector<Room_kind> area_order_arr(const Room& room) {
    std::vector<Room_kind> kinds;
    for (const Area& area : room.area_arr)
        kinds.push_back(area.no);
    // The pair compares stars first and kinds second, so kinds 1, 2, 3 with stars 2, 1, 1 come out
    // as 2, 3, 1.
    std::ranges::sort(kinds, {}, [&](Room_kind kind) { return std::pair{room.area_arr[kind].star, kind}; });
    return kinds;
}

} // namespace

void Area_click::show_board(Node& board) {
    if (is_unbuilt(world_.cell(at_).area_sort))
        show_build_grid(board);
    else
        show_setup_board(board);
}

// A room without setup has nothing left to adjust, so the panel closes instead of redrawing.
void Area_click::sub_panel_changed() {
    if (world_.area_at(at_).setup_yn)
        redraw();
    else
        leave();
}

void Area_click::show_build_grid(Node& board) {
    const Rect frame = add_catalogue_board(board, lang_.text_choose_to_build, world_.area_detail_on_yn,
                                           page_start_, room_kind_count);
    const std::vector<Room_kind> kinds = area_order_arr(world_.room);
    // The second bound cuts the last page short. It also keeps the index within `kinds`, provided
    // that `area_arr` holds at least `room_kind_count` rooms.
    for (int place = 0; place < tiles_per_page && page_start_ + place < room_kind_count; ++place) {
        const Room_kind kind = kinds[page_start_ + place];
        const Rect face = tile_place(frame, place, shell_.pictures.area_pic_arr[number_of(kind)]->size());
        Node& tile = board.add().set_name(fmt::format("room_{:02}", number_of(kind)));
        add_room_tile(tile, shell_, kind, face.origin());
        add_stock_marks(tile, face, world_.room.area_stat_arr[kind], Text::textfo20_ori, night);
        tile.on_tap([this, kind] { setup_area_detail(kind); });
    }
    if (world_.unlock_event_arr[1] != 0)
        shell_.show_hints_once(Sp_event::breakable_rooms, {Hint::room_broken});
}

void Area_click::setup_area_detail(Room_kind kind) {
    if (!world_.room.area_stat_arr[kind].can_use)
        return shell_.show_hint(Hint::lock);
    auto& detail = open_instead<Area_detail_click>(kind, at_);
    // With the page switched off, the same check runs at once, and a refusal leaves the page open.
    if (!world_.area_detail_on_yn)
        detail.check_area();
}

} // namespace quarnel
