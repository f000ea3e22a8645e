/*
 * Hangs a column of four buttons on a tray. The first leaves the menu, and the others each open a
 * board over it through `add_entry`. The about and restart boards are defined here, out of reach
 * of other source files.
 */
#include "menus/menu_click.h"

#include "menus/menu_music_click.h"
#include "platform/system.h"
#include "shell/build_settings.h"
#include "widgets/parts.h"

namespace quarnel {
namespace {

constexpr Rect column_ground{660, -16, 140, 198};

/// The column hangs from the toolbar's menu button.
Point entry_place(int place) {
    // Place 0 is at the top edge, and each further place is one button height plus a gap of 4
    // lower. The 670 keeps the buttons 10 inside the left edge of the tray at 660.
    return {670, (button_size.h + 4) * place};
}

class Menu_about_click : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override {
        const Rect frame = add_big_board(board, shell_);
        add_illustrated_text(board, lang_.text_fans, pic_.btn_fb_pic, frame).on_tap([this] {
            shell_.platform.system.open_link(build_settings::maker_link);
        });
        add_ok(frame, [this] {
            shell_.save_game();
            leave_active();
        });
    }
};

class Menu_restart_click : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override {
        constexpr int dragon_egg = 13;
        const Rect frame = add_big_board(board, shell_);
        add_illustrated_text(board, lang_.text_want_restart, shell_.pictures.creature_pic_arr[dragon_egg],
                             frame);
        add_cancel(frame);
        add_ok(frame, [this] {
            // Nothing is reset in this handler. It only raises a flag on the shell and leaves.
            shell_.restart_on = true;
            leave();
        });
    }
};

} // namespace

// The entries differ in the class they open, so that is the template argument. As the body stands
// in this source file, only code in this file can instantiate it for a new class.
template <class Opened>
void Menu_click::add_entry(Node& board, const Picture& picture, int place) {
    add_button(board, picture, entry_place(place), [this] {
        shell_.play(Sound::system_sound);
        open_over<Opened>();
    });
}

void Menu_click::show_board(Node& board) {
    add_tray(board, pic_, column_ground);
    add_button(board, pic_.btn_return_pic, entry_place(0), [this] { leave_active(); });
    add_entry<Menu_music_click>(board, pic_.btn_music_pic, 1);
    add_entry<Menu_about_click>(board, pic_.btn_about_pic, 2);
    add_entry<Menu_restart_click>(board, pic_.btn_restart_pic, 3);
}

} // namespace quarnel
