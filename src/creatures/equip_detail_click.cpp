/*
 * Shows one item with its star, name and two groups of effects, stacked downward from the item's
 * tile. The OK button is added only when the board was opened for a target cell; without one the
 * board is just for reading.
 */
#include "creatures/equip_detail_click.h"

#include "actions/items.h"
#include "creatures/creature_views.h"
#include "widgets/effect_tiles.h"
#include "widgets/parts.h"

namespace quarnel {

void Equip_detail_click::show_board(Node& board) {
    const qn_equipment& item = world_.equipment.eq_arr[item_];
    const Rect frame = add_big_board(board, shell_);
    const Rect page = frame.inset(board_margin);
    // The height of this tile sets both the height of the name area and the top of the first
    // section.
    const Rect tile = add_item_tile(board, shell_, item_, page.origin()).set_scale(1.5).bounds();
    add_star_and_name(board, shell_, item.star, item.namee,
                      rest_of({page.x, page.y, page.w, tile.h}, tile.w + 12));

    Rect title{page.x, tile.bottom() + 8, page.w, line_height};
    add_section_title(board, lang_.text_advanturer_effect, title);
    add_effect_tiles(board, shell_, Effect_family::carrier, get_effect_arr(item.adv_effects),
                     line_below(title), "adv_effect{:03}");
    // Moves the same title down past its own line and two rows of effect tiles, however many
    // effects the item has.
    title.y += line_height + 2 * effect_tile_height + 4;
    add_section_title(board, lang_.text_area_effect, title);
    add_effect_tiles(board, shell_, Effect_family::cell, get_effect_arr(item.effects), line_below(title),
                     "are_effect{:03}");

    add_cancel(frame);
    // The handler holds its own copy of the cell, so it need not look into the optional again.
    if (target_)
        add_ok(frame, [this, at = *target_] { lay_item(at); });
    shell_.show_hints_once(Sp_event::equipment_detail, {Hint::effect_readme});
}

void Equip_detail_click::lay_item(Place at) {
    if (const Refusal refusal = check_equip(world_, item_, at))
        return shell_.show_hint(*refusal);
    shell_.play(Sound::system_sound);
    shell_.save_game();
    leave_changed();
}

} // namespace quarnel
