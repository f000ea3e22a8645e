/*
 * Edits the adventurer limit and two hint switches directly in `world_`, and saves on OK.
 * `add_heading` writes a title and returns the area beneath it, which `add_limit` or `add_toggle`
 * then fills. A new limit redraws the board, while a switch only swaps its own picture.
 */
#include "menus/setup_click.h"

#include "model/arithmetic.h"
#include "shell/text.h"
#include "widgets/parts.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

// This is both the change for one tap and the lowest limit that `change_limit` accepts.
constexpr int limit_step = 10;

} // namespace

void Setup_click::show_board(Node& board) {
    const Rect frame = add_big_board(board, shell_);
    add_limit(board, add_heading(board, frame, 0, lang_.text_adj_limit_adv));
    add_toggle(board, add_heading(board, frame, 1, lang_.text_eq_hint), world_.show_eq_hint_yn,
               pic_.btn_eq_hint_pic, pic_.btn_no_eq_hint_pic);
    add_toggle(board, add_heading(board, frame, 2, lang_.text_event_hint), world_.show_hint_yn,
               pic_.btn_hint_pic, pic_.btn_no_hint_pic);
    add_ok(frame, [this] {
        shell_.save_game();
        leave_active();
    });
    shell_.show_hints_once(Sp_event::settings, {Hint::no_hint});
}

Rect Setup_click::add_heading(Node& board, Rect frame, int line, const std::string& text) {
    const Rect page = frame.inset(board_margin);
    const Rect heading{page.x, page.y + page.h / 3 * line, page.w, line_height};
    add_text(board, "● " + text, Text::textfo20_bla, heading);
    return {page.x + 26, heading.bottom() + button_gap, page.w - 52, button_size.h};
}

void Setup_click::add_limit(Node& board, Rect place) {
    const Rect left = add_button(board, pic_.btn_arrow_left_pic, place.origin(), [this] {
                          change_limit(-limit_step);
                      }).bounds();
    const Rect count{left.right() + 14, place.y, 106, place.h};
    // The class of the pictured adventurer is rolled anew whenever the board is built, so it may
    // change with each tap on an arrow.
    add_icon_text(board, shell_.pictures.advanturer_pic_arr[shell_.dice.roll(adv_class_count)],
                  fmt::format("x {}", world_.limit_adv), Text::textfo20_bla, count);
    add_button(board, pic_.btn_arrow_right_pic, {count.right(), place.y},
               [this] { change_limit(limit_step); });
}

void Setup_click::add_toggle(Node& board, Rect place, bool& setting, const Picture& on, const Picture& off) {
    Bitmap& toggle = add_picture(board, setting ? on : off, place.origin());
    // The references outlive this call: the picture belongs to the board, the setting to `world_`
    // and both images to `pic_`. A local variable passed here would dangle.
    toggle.on_tap([this, &toggle, &setting, &on, &off] {
        shell_.play(Sound::system_sound);
        setting = !setting;
        toggle.set_picture(setting ? on : off);
    });
}

void Setup_click::change_limit(int change) {
    // From 20 a step down gives 10 and is accepted. From 10 it would give 0, so the tap is
    // ignored, without a sound.
    if (world_.limit_adv + change < limit_step)
        return;
    shell_.play(Sound::system_sound);
    add_to_count(world_.limit_adv, change);
    redraw();
}

} // namespace quarnel
