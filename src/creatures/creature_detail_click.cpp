/*
 * Shows one creature's record and offers what its state allows: revival if it is dead, or an OK
 * that assigns it if the roster was opened for a room or a title. The creature is looked up by its
 * roster index on each use, so the page depends on that index staying valid. Renaming and deleting
 * are offered in every state.
 */
#include "creatures/creature_detail_click.h"

#include "creatures/creature_views.h"
#include "widgets/confirm_dialog.h"
#include "widgets/kind_pages.h"
#include "widgets/parts.h"
#include "widgets/rename_dialog.h"

#include <fmt/core.h>

namespace quarnel {

void Creature_detail_click::show_board(Node& board) {
    const Rect frame = add_big_board(board, shell_);
    add_record(board, frame);
    add_bare_toolbar(board, pic_);
    add_button(board, pic_.btn_del_creature_pic, {below_right(frame).x, 0},
               [this] { del_creature_confirm(); });
    add_cancel(frame);
    add_centred(board, pic_.btn_rename_pic, below_left(frame).y).on_tap([this] { rename(); });
    // A dead creature gets no OK and so can't be assigned. Nor does a living one while browsing,
    // which `choose` relies on.
    if (!creature().alive()) {
        add_revival(board, frame);
        shell_.show_hints_once(Sp_event::dead_creature, {Hint::creature_dead});
    } else if (!std::holds_alternative<Browsing>(target_)) {
        add_ok(frame, [this] { choose(); });
    }
    shell_.show_hints_once(Sp_event::creature_detail, {Hint::del_creature});
}

void Creature_detail_click::add_record(Node& board, Rect frame) {
    const qn_creature& owned = creature();
    const auto add_pair = [&](Rect line, std::string_view left, Text_format left_format,
                              std::string_view right) {
        const double half = line.w / 2;
        add_text(board, left, left_format, {line.x, line.y, half - 6, line.h});
        add_text(board, right, Text::textfo20_bla, rest_of(line, half));
    };
    // Any boss value besides `no_boss` and `last_boss` gets the general's title. Without a title
    // the left half of the line stays empty.
    const std::string title = owned.boss == no_boss     ? ""
                              : owned.boss == last_boss ? lang_.text_last_boss
                                                        : lang_.text_four_general;
    const Rect line = add_creature_heading(board, shell_, owned, frame);
    add_pair(line, fmt::format("Lv: {}", owned.lv), Text::textfo20_bla, fmt::format("Exp: {}", owned.expp));
    add_pair(line_below(line), title, Text::textfo20_ori,
             fmt::format("{}: {}", lang_.text_dead_time, owned.dead_time));
    add_creature_abilities(board, shell_, owned, hp_text(world_, owned), frame);
}

void Creature_detail_click::add_revival(Node& board, Rect frame) {
    const Rect button =
        add_button(board, pic_.btn_creature_revive_pic, below_right(frame), [this] { revive(); }).bounds();
    // Starting 2.5 lines above the button's centre leaves room for five lines centred on it.
    const Rect first_line{frame.right() + 14, button.centre().y - 2.5 * line_height, 142, line_height};
    const double top = first_line.y - 12;
    // The tray leaves 14 on either side of the cost lines (142 + 28 = 170 wide) and 12 above them,
    // and reaches down to the bottom of the tray under the frame.
    add_tray(board, pic_, {frame.right(), top, first_line.w + 28, tray_under(frame).bottom() - top});
    add_cost_lines(board, shell_, revive_cost(creature()), Text::textfo24_whi, first_line);
}

void Creature_detail_click::choose() {
    shell_.play(Sound::system_sound);
    if (const auto* slot = std::get_if<Creature_slot>(&target_))
        check_creature_area(world_, index_, *slot);
    else
        check_creature_promotion(world_, index_, std::get<Boss_slot>(target_));
    leave_changed();
}

void Creature_detail_click::revive() {
    if (const Refusal refusal = creature_revive(world_, index_))
        return shell_.show_hint(*refusal);
    shell_.play(Sound::manyhappen_sound);
    shell_.refresh_resource();
    // The redraw tests `alive()` again, so a revived creature loses the revival tray and, if there
    // is a target, gains the OK button.
    redraw();
}

void Creature_detail_click::rename() {
    shell_.play(Sound::ok_sound);
    open_instead<Rename_dialog>(creature().namee);
}

void Creature_detail_click::del_creature_confirm() {
    show_confirm(*this, shell_, lang_.text_del_creature_confirm, [this] {
        shell_.play(Sound::system_sound);
        // After the deletion `index_` no longer stands for this creature, so the handler only
        // saves and leaves, without a redraw.
        del_creature_ok(world_, index_);
        shell_.save_game();
        leave();
    });
}

} // namespace quarnel
