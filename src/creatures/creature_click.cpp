/*
 * Shows the roster a page at a time and passes the target it was opened for on to the page of the
 * tapped creature. For a boss title the roster serves only for choosing, so the ways to make
 * creatures and the first hints are left out. Each time the board is shown, it may end by asking
 * for a rating.
 */
#include "creatures/creature_click.h"

#include "creatures/creature_choice_click.h"
#include "creatures/creature_detail_click.h"
#include "creatures/creature_synthesis_click.h"
#include "creatures/creature_views.h"
#include "creatures/rank_game.h"

namespace quarnel {
namespace {

/// The scores at which the player is asked to rate the game.
constexpr std::array rate_prompt_scores{100, 200};

} // namespace

void Creature_click::show_board(Node& board) {
    const std::vector<qn_creature>& creature_arr = world_.creature.creature_arr;
    const auto count = static_cast<int>(creature_arr.size());
    auto& table = board.add<Paged_table>(pic_, creature_columns(327));
    // Row and index advance together, while `fill_creature_row` works out the row from the index
    // alone. They agree only as long as `page_start_` is a multiple of the rows per page.
    for (int row = 0, index = page_start_; row < Paged_table::rows_per_page && index < count;
         ++row, ++index) {
        const qn_creature& owned = creature_arr[index];
        std::string name =
            fill_creature_row(table, shell_, index, owned.placed() ? place_text(owned.at) : "-");
        table.cover_row(row, pic_.cover_700_35_inv_pic, std::move(name), [this, index] {
            shell_.play(Sound::ok_sound);
            open_instead<Creature_detail_click>(index, target_);
        });
    }
    add_cancel(table.frame());
    add_page_arrows(table.frame(), page_start_, Paged_table::rows_per_page, count);
    if (!std::holds_alternative<Boss_slot>(target_)) {
        add_making_buttons(board, table.frame());
        show_first_hints();
    }
    offer_rate_prompt();
}

void Creature_click::add_making_buttons(Node& board, Rect frame) {
    add_button(board, pic_.btn_creature_create_pic, below_right(frame), [this] {
        shell_.play(Sound::ok_sound);
        open_instead<Creature_choice_click>();
    });
    add_button(board, pic_.btn_creature_synthesis_pic, below_right(frame, 1), [this] {
        shell_.play(Sound::ok_sound);
        open_instead<Creature_synthesis_click>();
    });
}

void Creature_click::show_first_hints() {
    // At most one branch runs per showing, so the hints on choosing wait for a later one. They
    // also need a room slot as the target and at least one creature to choose.
    if (world_.first_time(Sp_event::creature_list))
        shell_.show_hint(Hint::create_a_creature);
    else if (std::holds_alternative<Creature_slot>(target_) && !world_.creature.creature_arr.empty())
        shell_.show_hints_once(Sp_event::choose_creature, {Hint::creature_is_good, Hint::choose_a_creature});
}

void Creature_click::offer_rate_prompt() {
    int& times_asked = world_.sp_event_arr[Sp_event::rate_prompt];
    // The bound is tested before the score is looked up, since two prompts exhaust the list. With
    // a score of 250 and none asked yet, 100 is compared first and 200 at a later showing, so both
    // prompts still come, one at a time.
    if (world_.rank_yn || times_asked >= std::ssize(rate_prompt_scores) ||
        world_.dungeon.dungeon_score < rate_prompt_scores.at(times_asked))
        return;
    // Counted before the dialog opens, so a prompt that the player dismisses is used up as well.
    ++times_asked;
    shell_.play(Sound::ok_sound);
    open_over<Rank_game>();
}

} // namespace quarnel
