/*
 * Lets the player pick two creatures from a paged table and fuses them after a confirmation. The
 * first pick decides which rows may be the second, and each change of the picks redraws the table
 * to show it. Cancel first drops a pick and closes the panel only when there is none.
 */
#include "creatures/creature_synthesis_click.h"

#include "actions/creatures.h"
#include "creatures/creature_views.h"
#include "widgets/confirm_dialog.h"

namespace quarnel {

void Creature_synthesis_click::show_board(Node& board) {
    std::vector<Column> columns = creature_columns(269);
    // Taken before the new column is added, this count is the zero-based index of that column.
    const auto stat_column = static_cast<int>(columns.size());
    // The name column gives up the width for this one: 269 + 58 = 327, the name width in the
    // roster, so both tables are equally wide.
    columns.push_back({"Stat", 58});
    auto& table = board.add<Paged_table>(pic_, std::move(columns));

    const std::vector<qn_creature>& creature_arr = world_.creature.creature_arr;
    const auto count = static_cast<int>(creature_arr.size());
    for (int row = 0, index = page_start_; row < Paged_table::rows_per_page && index < count;
         ++row, ++index) {
        std::string name = fill_creature_row(table, shell_, index, place_text(creature_arr[index].at));
        const Picture& cover = can_pick(index) ? pic_.cover_700_35_inv_pic : pic_.cover_700_35_bla_pic;
        // Rows that can't be picked get the handler too; `synthesis_check` turns their taps away.
        table.cover_row(row, cover, std::move(name), [this, index] { synthesis_check(index); });
        // An empty pick equals no index, so nothing is marked at first. The mark is not touchable,
        // so it doesn't take taps meant for the row.
        if (index == choosed_no_1_ || index == choosed_no_2_)
            add_fitted(table, pic_.mark_pic, table.cell(row, stat_column)).set_touchable(false);
    }
    add_button(board, pic_.btn_cancel_pic, below_left(table.frame()), [this] { step_back(); });
    add_page_arrows(table.frame(), page_start_, Paged_table::rows_per_page, count);
    shell_.show_hints_once(Sp_event::synthesis, {Hint::creature_synthesis});
}

bool Creature_synthesis_click::can_pick(int index) const {
    const std::vector<qn_creature>& creature_arr = world_.creature.creature_arr;
    // Without a first pick the partner is null, and the question is whether the creature can be
    // fused at all.
    return can_synthesise(creature_arr[index], choosed_no_1_ ? &creature_arr[*choosed_no_1_] : nullptr);
}

void Creature_synthesis_click::synthesis_check(int index) {
    if (!can_pick(index))
        return;
    if (choosed_no_1_) {
        choosed_no_2_ = index;
        show_confirm(
            *this, shell_, lang_.text_ok_not,
            [this, first = *choosed_no_1_, index] { synthesise(first, index); }, [this] { forget_picks(); });
    } else {
        choosed_no_1_ = index;
    }
    // Runs after either pick, so the marks and covers are up to date, also behind the
    // confirmation.
    redraw();
}

void Creature_synthesis_click::synthesise(int first, int second) {
    shell_.play(Sound::manyhappen_sound);
    synthesis_ok(world_, first, second);
    shell_.save_game();
    // The indices were taken from the roster as it was before the fusion, so they must not outlive
    // it.
    forget_picks();
}

void Creature_synthesis_click::step_back() {
    if (!choosed_no_1_)
        return leave_active();
    shell_.play(Sound::cancel_sound);
    forget_picks();
}

void Creature_synthesis_click::forget_picks() {
    choosed_no_1_.reset();
    choosed_no_2_.reset();
    redraw();
}

} // namespace quarnel
