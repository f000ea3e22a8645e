/*
 * Lists the boss slots, each with its holder and, where there is one, a button that empties it.
 * `add_row` asks `holder_of` each time the board is built, so a redraw after `clear_promotion` is
 * enough to show the change. A tap on the row itself puts `Creature_click` for that slot in place
 * of this board.
 */
#include "creatures/promotion_click.h"

#include "creatures/creature_click.h"
#include "creatures/creature_views.h"
#include "widgets/parts.h"

#include <fmt/core.h>

namespace quarnel {

void Promotion_click::show_board(Node& board) {
    const Rect frame = add_board(board, pic_, pic_.big_board_3_pic);
    add_board_title(board, lang_.text_promotion_set, frame);
    for (int number = 1; number <= boss_slot_count; ++number)
        add_row(board, frame, {number});
    add_cancel(frame);
    shell_.show_hints_once(Sp_event::promotion, {Hint::set_promotion});
}

void Promotion_click::add_row(Node& board, Rect frame, Boss_slot slot) {
    constexpr double mark_width = 56;
    const qn_creature* holder = holder_of(world_, slot);
    Node& strip = board.add().set_name(fmt::format("promotion_{}", slot.number));
    // Rows are 65 apart: slot 1 lies 46 below the top of the frame, and slot 3 lies 176 below it.
    const Rect row =
        add_picture(strip, pic_.setup_pic, {frame.x + 16, frame.y + 46 + 65 * (slot.number - 1)}).bounds();
    add_creature_summary(strip, shell_, holder, {row.x, row.y, row.w - mark_width, row.h},
                         boss_mark(pic_, slot.number));
    strip.on_tap([this, slot] {
        shell_.play(Sound::ok_sound);
        open_instead<Creature_click>(slot);
    });
    // An empty slot already shows its mark as the placeholder, and has nothing to clear.
    if (!holder)
        return;
    add_fitted(strip, boss_mark(pic_, slot.number), rest_of(row, row.w - mark_width).inset(6));
    // The button belongs to the board, not to the strip, whose own tap opens another board.
    add_small_button(board, pic_.btn_clear_pic, 1, {row.right(), row.y, 52, row.h}, [this, slot] {
        shell_.play(Sound::cancel_sound);
        clear_promotion(world_, slot);
        redraw();
    }).set_name(fmt::format("order_{}", slot.number));
}

} // namespace quarnel
