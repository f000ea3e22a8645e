/*
 * Shows two plates, music at the left and effects at the right, each with a number between two
 * arrows. `add_volume` gets a reference to the setting in `world_`, so a tap changes the game's
 * own value at once, and the redraw shows it. Saving waits for the OK button.
 */
#include "menus/menu_music_click.h"

#include "shell/text.h"
#include "widgets/parts.h"

#include <algorithm>

namespace quarnel {

void Menu_music_click::show_board(Node& board) {
    const Rect frame = add_big_board(board, shell_);
    add_board_title(board, lang_.text_adj_volume, frame);
    constexpr Size plate{174, 150};
    const double top = frame.centre().y - plate.h / 2;
    add_volume(board, {frame.x + board_margin, top, plate.w, plate.h}, "MUSIC", world_.vocontrol_music,
               [this] { shell_.sud.play_music(Music::dungeon); });
    add_volume(board, {frame.right() - board_margin - plate.w, top, plate.w, plate.h}, "SOUND",
               world_.vocontrol_sound, [this] { shell_.sud.play_sample(); });
    add_ok(frame, [this] {
        shell_.save_game();
        leave_active();
    });
}

void Menu_music_click::add_volume(Node& board, Rect plate, std::string_view heading, int& setting,
                                  const Handler& changed) {
    constexpr double arrow_width = 64;
    add_tray(board, pic_, plate);
    add_text(board, heading, Text::textfo24_whi, {plate.x, plate.y + 22, plate.w, line_height},
             Align::centre);
    const Rect line{plate.x, plate.y + 68, plate.w, 64};
    add_text(board, std::to_string(setting), Text::textfo24_whi, line, Align::centre);
    const auto add_arrow = [&](const Picture& picture, Rect area, int step) {
        // `setting` is held by reference because it lives in `world_`. `step` and `changed` are
        // copied, since the parameters are gone by the time of a tap.
        add_small_button(board, picture, 0.6, area, [this, &setting, step, changed] {
            // At 0 the left arrow leaves 0, and at `max_volume` the right one changes nothing. The
            // value is stored before `changed` plays, so that the new volume is heard.
            setting = std::clamp(setting + step, 0, max_volume);
            changed();
            redraw();
        });
    };
    add_arrow(pic_.arrow_left_pic, {line.x, line.y, arrow_width, line.h}, -1);
    add_arrow(pic_.arrow_right_pic, rest_of(line, line.w - arrow_width), 1);
}

} // namespace quarnel
