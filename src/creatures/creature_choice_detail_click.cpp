/*
 * Shows a creature kind with its cost and abilities, and creates one on OK. The catalogue also
 * calls the creation directly when pages are switched off, so everything that must follow a
 * purchase is done there.
 */
#include "creatures/creature_choice_detail_click.h"

#include "actions/creatures.h"
#include "shell/text.h"
#include "widgets/kind_pages.h"
#include "widgets/parts.h"
#include "widgets/rising_ok.h"

namespace quarnel {

void Creature_choice_detail_click::show_board(Node& board) {
    world_.creature.creature_base_stat_arr[kind_].first_time = false;
    const qn_creature& kind = world_.creature.creature_base_arr[kind_];
    const Rect frame = add_big_board(board, shell_);
    const Rect line = add_creature_heading(board, shell_, kind, frame);
    add_cost_lines(board, shell_, kind.cost, Text::textfo24_bla, line);
    add_creature_abilities(board, shell_, kind, std::to_string(kind.max_hp), frame);
    add_cancel(frame);
    add_ok(frame, [this] { create(); });
}

void Creature_choice_detail_click::create() {
    // An empty refusal means that the creature was made; a refusal ends here, before anything is
    // refreshed or saved.
    if (const Refusal refusal = check_creature_detail_ok(world_, kind_))
        return shell_.show_hint(*refusal);
    shell_.play(Sound::manyhappen_sound);
    shell_.refresh_resource();
    shell_.save_game();
    // With pages switched on, the player can press OK again for another of the same kind.
    if (!world_.creature_detail_on_yn)
        return leave();
    redraw();
    show_buy_hint(*this, shell_.platform, {550, 350});
}

} // namespace quarnel
