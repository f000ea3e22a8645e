#include "menus/ranking_click.h"

#include "widgets/rename_dialog.h"

#include <algorithm>

namespace quarnel {
namespace {

constexpr int entry_count = rivals_per_tier + 1;

/// From the highest score down. Equals keep their order, the player after the rivals.
std::vector<qn_other_dungeon> ranked(const World& world, int qn_other_dungeon::*score) {
    std::vector<qn_other_dungeon> entries(world.rivals().begin(), world.rivals().end());
    entries.push_back({world.text_dungeon_name, entry_count, world.dungeon.dungeon_reputation,
                       world.dungeon.dungeon_force});
    std::ranges::stable_sort(entries, std::greater{}, score);
    return entries;
}

} // namespace

void Ranking_click::show_board(Node& board) {
    const std::vector<Column> columns{{"No", 40}, {lang_.text_reputation_order, 220}, {"Score", 80}, {"", 5},
                                      {"No", 40}, {lang_.text_force_order, 220},      {"Score", 78}};
    auto& table = board.add<Paged_table>(pic_, columns, Text::textfo20_whi);
    fill_list(table, 0, &qn_other_dungeon::reputation);
    fill_list(table, 4, &qn_other_dungeon::force);

    add_cancel(table.frame());
    add_page_arrows(table.frame(), page_start_, Paged_table::rows_per_page, entry_count);
    add_button(board, pic_.btn_rename_pic, below_right(table.frame()), [this] {
        shell_.play(Sound::ok_sound);
        open_instead<Rename_dialog>(world_.text_dungeon_name);
    });
    shell_.show_hints_once(Sp_event::ranking,
                           {Hint::minu_reputation, Hint::ranking, Hint::sati_dsc, Hint::adv_sati});
}

void Ranking_click::fill_list(Paged_table& table, int first_column, int qn_other_dungeon::*score) {
    const std::vector<qn_other_dungeon> entries = ranked(world_, score);
    for (int row = 0; row < Paged_table::rows_per_page; ++row) {
        const qn_other_dungeon& entry = entries[page_start_ + row];
        const Text_format format =
            entry.namee == world_.text_dungeon_name ? Text::textfo20_yel : Text::textfo20_ori;
        table.set_text(row, first_column, std::to_string(page_start_ + row + 1), format);
        table.set_text(row, first_column + 1, entry.namee, format, Align::left);
        table.set_text(row, first_column + 2, std::to_string(entry.*score), format);
    }
}

} // namespace quarnel
