/*
 * Draws a text field on a small board and, on Enter or the OK button, writes what was typed into
 * the target string and saves the game.
 */
#include "widgets/rename_dialog.h"

#include "platform/text_input.h"
#include "shell/text.h"
#include "widgets/parts.h"

namespace quarnel {
namespace {

constexpr Colour well_edge = 0x5A3B34;
constexpr Colour well_ground = 0xFFFDF6;

} // namespace

void Rename_dialog::show_board(Node& board) {
    const Rect frame = add_board(board, pic_, pic_.board_4_pic);
    add_text(board, lang_.text_rename, Text::textfo20_bla, {frame.x + 20, frame.y + 14, frame.w - 40, 30});

    const Rect well{frame.x + 20, frame.y + 50, frame.w - 40, 40};
    // The second fill lies 2 units inside the first, which leaves the first showing as a border.
    add_fill(board, well, well_edge, 6);
    add_fill(board, well.inset(2), well_ground, 4);
    auto& input = board.add<Text_input>("", Text::textfo20_bla, Size{well.w - 20, well.h});
    input.set_name("rename_input").set_position(well.origin() + Point{10, 0});
    input.focus();

    const auto commit = [this, &input] { rename_ok(input.take_text()); };
    input.on_enter(commit);
    add_ok(frame, commit);
    add_cancel(frame);
}

void Rename_dialog::rename_ok(std::string name) {
    shell_.play(Sound::ok_sound);
    // The name must be stored before the save to be part of it. A plain leave keeps change_yn
    // false, so a panel that opened this one doesn't run sub_panel_changed.
    target_ = std::move(name);
    shell_.save_game();
    leave();
}

} // namespace quarnel
