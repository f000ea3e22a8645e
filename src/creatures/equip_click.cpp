/*
 * Builds a paged table of items, numbered from 1, and opens the detail board for the one that is
 * tapped. `show_board` lays out the page that begins at `page_start_`, and `fill_row` writes each
 * row from the item's data and its state. `equip_detail_active` passes the item on together with
 * `target_`, so the cell to fill is not lost when the board changes.
 */
#include "creatures/equip_click.h"

#include "creatures/creature_views.h"
#include "creatures/equip_detail_click.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

enum Item_column { number_column, star_column, name_column, area_column };

} // namespace

void Equip_click::show_board(Node& board) {
    auto& table = board.add<Paged_table>(
        pic_, std::vector<Column>{{"No", 40}, {"Star", 80}, {"Item", 480}, {"Area", 82}});
    // `page_start_` counts from 0 but items count from 1, so a start of 20 begins with item 21.
    // The test against `item_count` ends a last page that is not full.
    for (int row = 0, item = page_start_ + 1; row < Paged_table::rows_per_page && item <= item_count;
         ++row, ++item) {
        fill_row(table, row, item);
        table.cover_row(row, pic_.cover_700_35_inv_pic, fmt::format("equip_{:03}", item),
                        [this, item] { equip_detail_active(item); });
    }
    add_cancel(table.frame());
    add_page_arrows(table.frame(), page_start_, Paged_table::rows_per_page, item_count);
    if (target_)
        shell_.show_hints_once(Sp_event::choose_equipment, {Hint::choose_a_eq});
}

void Equip_click::fill_row(Paged_table& table, int row, int item) {
    const qn_equipment& equipment = world_.equipment.eq_arr[item];
    const qn_equipment_stat& stat = world_.equipment.eq_stat_arr[item];
    // Two flags work apart here: `have_yn` sets only the colour, while `know_yn` decides whether
    // star and name are revealed.
    const Text_format large = stat.have_yn ? Text::textfo24_ori : Text::textfo24_glay;
    const Text_format small = stat.have_yn ? Text::textfo20_ori : Text::textfo20_glay;
    table.set_text(row, number_column, std::to_string(item), Text::textfo24_ori);
    table.set_text(row, star_column, stat.know_yn ? std::to_string(equipment.star) : "-", large);
    if (stat.know_yn)
        table.set_pictured_text(row, name_column, shell_.pictures.eq_pic_arr[item], equipment.namee, large);
    else
        table.set_text(row, name_column, "???", large, Align::left);
    table.set_text(row, area_column, stat.laid() ? place_text(stat.at) : "-", small);
}

void Equip_click::equip_detail_active(int item) {
    // Unknown items have a cover as well, so their taps arrive here and end without a sound.
    if (!world_.equipment.eq_stat_arr[item].know_yn)
        return;
    shell_.play(Sound::ok_sound);
    open_instead<Equip_detail_click>(item, target_);
}

} // namespace quarnel
