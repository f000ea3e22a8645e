#include "menus/ranking_click.h"

#include "widgets/rename_dialog.h"

#include <algorithm>

namespace quarnel {
namespace {

constexpr int entry_count = rivals_per_tier + 1;

/// A line of the ranking. It shows the name where it lies, as the player's may be millions of characters
/// long.
struct Entry {
    std::string_view name;
    int reputation = 0;
    int force = 0;
    bool highlighted = false; ///< the player's dungeon, or a rival of the same name
};

/// From the highest score down. Equals keep their order, the player after the rivals.
std::vector<Entry> ranked(const World& world, int Entry::*score) {
    std::vector<Entry> entries;
    for (const qn_other_dungeon& rival : world.rivals())
        entries.push_back(
            {rival.namee, rival.reputation, rival.force, rival.namee == world.text_dungeon_name});
    entries.push_back(
        {world.text_dungeon_name, world.dungeon.dungeon_reputation, world.dungeon.dungeon_force, true});
    std::ranges::stable_sort(entries, std::greater{}, score);
    return entries;
}

void fill_list(Paged_table& table, const World& world, int page_start, int first_column, int Entry::*score) {
    const std::vector<Entry> entries = ranked(world, score);
    for (int row = 0; row < Paged_table::rows_per_page; ++row) {
        const Entry& entry = entries[page_start + row];
        const Text_format format = entry.highlighted ? Text::textfo20_yel : Text::textfo20_ori;
        table.set_text(row, first_column, std::to_string(page_start + row + 1), format);
        table.set_text(row, first_column + 1, entry.name, format, Align::left);
        table.set_text(row, first_column + 2, std::to_string(entry.*score), format);
    }
}

} // namespace

void Ranking_click::show_board(Node& board) {
    const std::vector<Column> columns{{"No", 40}, {lang_.text_reputation_order, 220}, {"Score", 80}, {"", 5},
                                      {"No", 40}, {lang_.text_force_order, 220},      {"Score", 78}};
    auto& table = board.add<Paged_table>(pic_, columns, Text::textfo20_whi);
    fill_list(table, world_, page_start_, 0, &Entry::reputation);
    fill_list(table, world_, page_start_, 4, &Entry::force);

    add_cancel(table.frame());
    add_page_arrows(table.frame(), page_start_, Paged_table::rows_per_page, entry_count);
    add_button(board, pic_.btn_rename_pic, below_right(table.frame()), [this] {
        shell_.play(Sound::ok_sound);
        open_instead<Rename_dialog>(world_.text_dungeon_name);
    });
    shell_.show_hints_once(Sp_event::ranking,
                           {Hint::minu_reputation, Hint::ranking, Hint::sati_dsc, Hint::adv_sati});
}

} // namespace quarnel
