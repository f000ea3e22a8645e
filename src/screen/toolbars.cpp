/*
 * Builds the two bars that take turns at the top of the main screen. The base class lays the
 * ground and the swap button, and the two derived classes add their own controls. Panel buttons
 * send their taps out through requests_, while the speed keys act on Game_speed directly. The
 * speed marks and the clock are listeners, so they follow a change wherever it comes from.
 */
#include "screen/toolbars.h"

#include "screen/game_speed.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "shell/text.h"

namespace quarnel {
namespace {

/// Where a key lies on the speed board.
Point key_place(Speed_key key) {
    // Keys stand in the order of their enum values: one with the value 2 starts at 80.
    constexpr double key_width = 40;
    return {key_width * static_cast<int>(key), 0};
}

} // namespace

Toolbar::Toolbar(Shell& shell, Toolbar_requests requests, const Picture& swap_button)
    : requests_(std::move(requests)) {
    add_picture(*this, shell.pic.tool_bar_pic);
    add_button(*this, swap_button, {10, 0}, [this, &shell] {
        shell.play(Sound::cancel_sound);
        // The bar is hidden, not removed, and bringing up the other one is left to the swap
        // request.
        set_visible(false);
        requests_.swap();
    });
}

void Toolbar::add_panel_button(const Picture& picture, double x, Toolbar_panel panel) {
    add_button(*this, picture, {x, 0}, [this, panel] { requests_.open(panel); });
}

Function_a_click::Function_a_click(Shell& shell, Toolbar_requests requests, Game_speed& speed)
    : Toolbar(shell, std::move(requests), shell.pic.btn_function_pic) {
    add_panel_button(shell.pic.btn_setup_pic, 135, Toolbar_panel::setup);
    add_speed_board(shell, speed);
    add_clock(shell);
    add_panel_button(shell.pic.btn_shop_pic, 670, Toolbar_panel::shop);
}

void Function_a_click::add_speed_board(Shell& shell, Game_speed& speed) {
    Node& board = add_group(*this, {332, 0});
    add_picture(board, shell.pic.speed_board_pic);
    // The marks go in before the touch areas, which therefore lie on top of them.
    add_speed_marks(board, shell, speed);
    const Picture& touch_area = shell.pic.cover_40_40_pic;
    add_button(board, touch_area, key_place(Speed_key::stop), [&speed] { speed.speed_stop(); });
    add_button(board, touch_area, key_place(Speed_key::play), [&speed] { speed.speed_go(); });
    add_button(board, touch_area, key_place(Speed_key::fast), [&speed] { speed.speed_gogo(); });
}

void Function_a_click::add_speed_marks(Node& board, Shell& shell, Game_speed& speed) {
    Loader& loader = shell.platform.loader;
    const Picture lit = loader.embedded_picture("speed_key_lit");
    const Picture unlit = loader.embedded_picture("speed_key_unlit");
    for (const Speed_key key : {Speed_key::stop, Speed_key::play, Speed_key::fast}) {
        Bitmap& mark = add_picture(board, unlit, key_place(key));
        // The pictures are captured by value, because these locals end with the method while the
        // listener lives on. The mark is a node on the board, so a reference is enough.
        const auto show = [&mark, key, lit, unlit, &speed] {
            mark.set_picture(speed.in_force() == key ? lit : unlit);
        };
        // Called once by hand, since the listener is not run until the key next changes.
        show();
        keep(speed.key_changed.listen(show));
    }
}

void Function_a_click::add_clock(Shell& shell) {
    const Rect box = add_picture(*this, shell.pic.time_left_box_pic, {510, 2}).bounds();
    add_picture(*this, shell.pic.time_pic, {480, 4});
    const Banked_time& bank = shell.world.banked_time;
    // The field ends 10 short of the box's right edge, which keeps the right-aligned figures off
    // the border.
    Text_field& time_text = add_text(*this, bank.clock_text(), Text::textfo24_bla,
                                     {box.x, box.y, box.w - 10, box.h}, Align::right);
    // The bank is a reference into the world, so each call reads the time as it stands then.
    keep(shell.acc_time_changed.listen([&time_text, &bank] { time_text.set_text(bank.clock_text()); }));
}

// The first four panel buttons are 130 apart; the menu button stands at 670, the same place as the
// shop on the other toolbar.
Function_b_click::Function_b_click(Shell& shell, Toolbar_requests requests)
    : Toolbar(shell, std::move(requests), shell.pic.btn_return_pic) {
    add_panel_button(shell.pic.btn_item_pic, 140, Toolbar_panel::item);
    add_panel_button(shell.pic.btn_creature_pic, 270, Toolbar_panel::creature);
    add_panel_button(shell.pic.btn_promotion_pic, 400, Toolbar_panel::promotion);
    add_panel_button(shell.pic.btn_ranking_pic, 530, Toolbar_panel::ranking);
    add_panel_button(shell.pic.btn_menu_pic, 670, Toolbar_panel::menu);
}

} // namespace quarnel
