/*
 * Lists the creature kinds of synthesis class 1 as a paged catalogue. A tap on an unlocked kind
 * opens its page, or creates the creature straight away if the detail switch is off.
 */
#include "creatures/creature_choice_click.h"

#include "creatures/creature_choice_detail_click.h"
#include "shell/text.h"
#include "widgets/parts.h"

#include <fmt/core.h>

namespace quarnel {

void Creature_choice_click::show_board(Node& board) {
    std::vector<const qn_creature*> kinds;
    // Other classes are left out before paging, so `count` and the page positions refer to this
    // filtered list and not to the whole base array.
    for (const qn_creature& kind : world_.creature.creature_base_arr)
        if (kind.syn_class == 1)
            kinds.push_back(&kind);
    const auto count = static_cast<int>(kinds.size());

    const Rect frame = add_catalogue_board(board, lang_.text_choose_to_make_creature,
                                           world_.creature_detail_on_yn, page_start_, count);
    for (int place = 0; place < tiles_per_page && page_start_ + place < count; ++place) {
        const qn_creature& kind = *kinds[page_start_ + place];
        const Rect face = tile_place(frame, place, pic_.creature_block_pic->size());
        Node& tile = board.add().set_name(fmt::format("creature_{:03}", kind.sortt));
        add_creature_tile(tile, shell_, shell_.pictures.creature_pic_arr[kind.pic], face.origin());
        add_stock_marks(tile, face, world_.creature.creature_base_stat_arr[kind.sortt], Text::textfo20_gre,
                        parchment);
        // `sortt` indexes the stat array here and the base array on the detail page, so it must
        // match the kind's position in both.
        tile.on_tap([this, sortt = kind.sortt] { creature_choice_detail_active(sortt); });
    }
}

void Creature_choice_click::creature_choice_detail_active(int kind) {
    shell_.play(Sound::ok_sound);
    if (!world_.creature.creature_base_stat_arr[kind].can_use)
        return shell_.show_hint(Hint::lock);
    auto& detail = open_instead<Creature_choice_detail_click>(kind);
    // A successful creation closes the page again at once; a refused one leaves it open under the
    // hint.
    if (!world_.creature_detail_on_yn)
        detail.create();
}

} // namespace quarnel
