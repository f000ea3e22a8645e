/*
 * Draws one strip for each doggy that the cell's pack holds, with its picture, its points and an
 * ON/OFF pair. The handlers change the doggy in the world and then redraw, so the board keeps no
 * copy of its state. They hold references to the doggies, which must therefore stay in place while
 * the board is up.
 */
#include "building/doggy_click.h"

#include "actions/tuning.h"
#include "shell/text.h"
#include "widgets/parts.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr int big_step = 5;
constexpr double arrow_width = 36;
constexpr double values_width = 64;
constexpr double switch_width = 54;
// The face of the switch that is in force.
constexpr Colour lit_on = 0x248A3A;
constexpr Colour lit_off = 0x3A3347;

} // namespace

// Every kind other than `Doggy_kind::doggy` gets the second picture.
const Picture& doggy_picture(const Other_pic& pic, Doggy_kind kind) {
    return kind == Doggy_kind::doggy ? pic.doggy_pic : pic.doggy_2_pic;
}

void Doggy_click::show_board(Node& board) {
    const Rect frame = add_big_board(board, shell_);
    const Size size = pic_.setup_pic->size();
    // The strips take their size from the background picture, so the contents of a row are placed
    // from its edges.
    Rect row{frame.x + 10, frame.y + 10, size.w, size.h};
    for (qn_doggy* doggy : pack_at(world_, kind_, at_)) {
        add_picture(board, pic_.setup_pic, row.origin());
        add_fitted(board, doggy_picture(pic_, kind_), {row.x + 8, row.y, 44, row.h})
            .set_alpha(doggy->open_yn ? 1 : idle_alpha);
        // A doggy that is switched off shows neither points nor arrows, so its points can be
        // shifted only while it is on.
        if (doggy->open_yn)
            add_points(board, rest_of(row, 54), *doggy);
        // Both switches end 6 short of the right edge: ON starts 114 before that edge and OFF 60
        // before it.
        const double switches = row.right() - 6 - 2 * switch_width;
        add_switch(board, {switches, row.y, switch_width, row.h}, *doggy, true);
        add_switch(board, {switches + switch_width, row.y, switch_width, row.h}, *doggy, false);
        row = line_below(row);
    }
    add_ok(frame, [this] { leave_active(); });
}

// Lays out two arrows, the values and two more arrows from left to right, 4 * 36 + 64 = 208 wide
// in all.
void Doggy_click::add_points(Node& board, Rect row, qn_doggy& doggy) {
    double x = row.x;
    // This helper advances `x` itself, so the order of the calls is the order on screen. The tap
    // handler copies `points`, since it runs long after the helper has returned.
    const auto add_arrow = [&](const Picture& picture, int points) {
        add_small_button(board, picture, 1, {x, row.y, arrow_width, row.h}, [this, &doggy, points] {
            // The sound is played only if points really moved, but the redraw follows either way.
            if (shift_doggy_points(doggy, points))
                shell_.play(points > 0 ? Sound::ok_sound : Sound::cancel_sound);
            redraw();
        }).set_name(fmt::format("dog_{}{}", points > 0 ? 'p' : 'm', doggy.at_order));
        x += arrow_width;
    };
    add_arrow(pic_.adj_arrow_ll_pic, -big_step);
    add_arrow(pic_.adj_arrow_l_pic, -1);

    const Picture_list& icons = shell_.pictures.effect_pic_arr;
    const Rect line{x + 5, row.y + 5, values_width - 5, 25};
    add_icon_text(board, icons[number_of(Effect::c_atk)], std::to_string(doggy.atk), Text::textfo20_bla, line,
                  0.75);
    add_icon_text(board, icons[number_of(Effect::c_def)], std::to_string(doggy.def), Text::textfo20_bla,
                  line_below(line), 0.75);
    x += values_width;

    add_arrow(pic_.adj_arrow_r_pic, 1);
    add_arrow(pic_.adj_arrow_rr_pic, big_step);
}

void Doggy_click::add_switch(Node& board, Rect area, qn_doggy& doggy, bool open_yn) {
    Node& button = board.add().set_name(fmt::format("doggy_{}{}", open_yn ? "on" : "of", doggy.at_order));
    const Rect face = add_fitted(button, pic_.small_block_pic, area.inset(2)).bounds();
    // One button is built with true and the other with false, so exactly one of the two is lit.
    const bool in_force = doggy.open_yn == open_yn;
    if (in_force)
        add_fill(button, face.inset(3), open_yn ? lit_on : lit_off);
    else
        button.set_alpha(0.6);
    add_text(button, open_yn ? "ON" : "OFF", in_force ? Text::textfo20_whi : Text::textfo20_bla,
             face.inset(4), Align::centre);
    button.on_tap([this, &doggy, open_yn] {
        // A switch that changes nothing, or is refused, makes no sound and leaves the board as it
        // is.
        if (!switch_doggy(world_, kind_, doggy, open_yn))
            return;
        shell_.play(Sound::system_sound);
        redraw();
    });
}

} // namespace quarnel
