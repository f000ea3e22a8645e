// The room panel's board for a built room: a row for each thing that it holds, one for its item and
// one for demolishing it.

#include "actions/rooms.h"
#include "actions/tuning.h"
#include "building/area_click.h"
#include "building/doggy_click.h"
#include "creatures/creature_click.h"
#include "creatures/creature_views.h"
#include "creatures/equip_click.h"
#include "platform/clock.h"
#include "shell/text.h"
#include "widgets/parts.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarnel {
namespace {

// The contents have rows 1 and 2 to themselves, because the item and demolish rows stay in place
// however few contents there are.
constexpr int item_row = 3;
constexpr int destroy_row = 4;
constexpr double clear_button_width = 52;
/// Demolish can appear under a finger that is about to tap again, so it ignores taps for this long.
constexpr int double_tap_frames = 12;

/// Rows count from 1.
Rect row_place(Rect frame, int row) {
    // Rows are 60 high with a gap of 6, so row 3 starts at 46 + 66 * 2 = 178 below the top of the
    // frame.
    return {frame.x + 10, frame.y + 46 + 66 * (row - 1), 380, 60};
}

std::string level_text(const Device& trap) {
    return fmt::format(" Lv: {}", trap.lv);
}

} // namespace

// The demolish row and the cancel button are added for either sort of room; only what stands above
// them differs.
void Area_click::show_setup_board(Node& board) {
    const Rect frame = add_big_board(board, shell_);
    const Area& area = world_.area_at(at_);
    if (area.setup_yn) {
        add_board_title(board, lang_.text_adj_room, frame);
        add_content_rows(board, frame, area.fittings);
        add_item_row(board, row_place(frame, item_row));
        shell_.show_hints_once(Sp_event::setup_board, {Hint::click_setup});
    } else {
        // With nothing to set up, the board at least shows what would be demolished.
        constexpr double scale = 1.5;
        const Size size = shell_.pictures.area_pic_arr[number_of(area.no)]->size();
        // Half the scaled width is taken off the centre to centre the picture: one 100 wide is
        // drawn 150 wide and starts 75 left of the centre. The negative inset below makes the tray
        // stand out 7 on each side.
        const Rect view{frame.centre().x - size.w * scale / 2, frame.y + 72, size.w * scale, size.h * scale};
        add_tray(board, pic_, view.inset(-7));
        add_room_tile(board, shell_, area.no, view.origin(), scale);
    }
    add_destroy_row(board, row_place(frame, destroy_row));
    add_cancel(frame);
}

// One counter runs through creatures, traps and kennel, so they close up without gaps: one
// creature slot and one trap take rows 1 and 2. A third content row would land on the item row, so
// the fittings must not add up to more than two.
void Area_click::add_content_rows(Node& board, Rect frame, const Fittings& fittings) {
    int row = 0;
    // Creature slots count from 1, and `order` becomes part of the slot's identity, not just its
    // position on the board.
    for (int order = 1; order <= fittings.creature_slots; ++order)
        add_creature_row(board, row_place(frame, ++row), order);
    if (fittings.device)
        for (Device* trap : devices_at(world_, *fittings.device, at_))
            add_trap_row(board, row_place(frame, ++row), *fittings.device, *trap);
    if (fittings.kennel)
        add_kennel_row(board, row_place(frame, ++row), *fittings.kennel);
}

void Area_click::add_creature_row(Node& board, Rect row, int order) {
    const Creature_slot slot{at_, order};
    const std::string name = fmt::format("order_{}", order);
    Node& strip =
        add_row(board, row).set_name(name).on_tap([this, slot] { open_instead<Creature_click>(slot); });
    // This is null for an empty slot, which the summary shows as a vacancy and the clear button by
    // being dimmed.
    const qn_creature* holder = creature_in(world_, slot);
    // The summary is kept narrower than the strip so that its text ends before the clear button.
    add_creature_summary(strip, shell_, holder, {row.x, row.y, row.w - clear_button_width, row.h},
                         shell_.platform.loader.embedded_picture("vacancy_creature"));
    // The button is a child of the board rather than of the strip, whose own tap opens the roster.
    add_clear_button(board, row, holder != nullptr, [this, slot] {
        clear_creature(world_, slot);
    }).set_name(name);
}

// Unlike the other rows, this one changes its label in place and needs no redraw. The handlers
// hold references to the trap and to the label, and the label lives on the same strip as the
// arrows.
void Area_click::add_trap_row(Node& board, Rect row, Device_kind kind, Device& trap) {
    Node& strip = add_row(board, row);
    Text_field& level = add_icon_text(strip, pic_.trap_pic, level_text(trap), Text::textfo24_bla,
                                      {row.x + 124, row.y, 160, row.h});
    // The helper is called only within this method, so it may capture everything by reference. The
    // inner handler outlives the call and copies `kind`, `op` and `sound`.
    const auto add_arrow = [&](const Picture& picture, double x, Op op, Sound sound) {
        add_small_button(strip, picture, 0.6, {x, row.y, 80, row.h}, [this, kind, &trap, &level, op, sound] {
            // If the level can't change, the label is still right, so there is neither a sound nor
            // a new text.
            if (!change_trap_lv(world_, kind, trap, op))
                return;
            shell_.play(sound);
            level.set_text(level_text(trap));
        }).set_name(fmt::format("trap_{}_d", trap.at_order));
    };
    add_arrow(pic_.arrow_left_pic, row.x, Op::remove, Sound::cancel_sound);
    add_arrow(pic_.arrow_right_pic, row.right() - 80, Op::add, Sound::ok_sound);
}

void Area_click::add_kennel_row(Node& board, Rect row, Doggy_kind kind) {
    Node& strip = add_row(board, row).on_tap([this, kind] { open_instead<Doggy_click>(kind, at_); });
    // Only doggies that are switched on are counted: a pack of three with one switched off shows "
    // x 2".
    const auto doggy_count = std::ranges::count(pack_at(world_, kind, at_), true, &qn_doggy::open_yn);
    add_icon_text(strip, doggy_picture(pic_, kind), fmt::format(" x {}", doggy_count), Text::textfo24_bla,
                  rest_of(row, 14));
    add_fitted(strip, pic_.adj_arrow_r_pic, rest_of(row, row.w - clear_button_width)); // It leads on.
}

void Area_click::add_item_row(Node& board, Rect row) {
    Node& strip = add_row(board, row).on_tap([this] { open_instead<Equip_click>(at_); });
    // A number above 0 is an item; anything else counts as an empty place, here and in the item
    // tile.
    const int item = world_.cell(at_).eq;
    // The bounds are read after scaling, so that the vacancy picture fits the enlarged tile.
    const Rect tile = add_item_tile(strip, shell_, item, {row.x + 6, row.y + 2}).set_scale(1.4).bounds();
    if (item > 0)
        add_text(strip, world_.equipment.eq_arr[item].namee, Text::textfo24_bla,
                 {row.x + 68, row.y, row.w - 68 - clear_button_width, row.h});
    else
        add_vacancy(strip, shell_, shell_.platform.loader.embedded_picture("vacancy_item"), tile, 1);
    add_clear_button(board, row, item > 0, [this] { world_.remove_area_eq(at_); });
}

void Area_click::add_destroy_row(Node& board, Rect row) {
    Node& button = add_fitted(add_row(board, row), pic_.destroy_pic, row);
    // The count starts anew whenever the row is built, so each redraw of the board opens another
    // waiting time.
    destroy_wait_ = double_tap_frames;
    // The countdown stops at 0. A tap after 5 frames still finds 7 and is ignored; from the 12th
    // frame on, taps count. The button keeps the frame callback, which ties the countdown to the
    // row that needs it.
    button.keep(shell_.platform.clock.each_frame([this] { destroy_wait_ = std::max(0, destroy_wait_ - 1); }));
    button.on_tap([this] {
        if (destroy_wait_ > 0)
            return;
        // A refusal leaves the room standing and the panel open, with the reason shown as a hint.
        if (const Refusal refusal = clear_area(world_, at_))
            return shell_.show_hint(*refusal);
        leave_active();
    });
}

// The background is drawn at its own size from the row's origin; the row's width and height don't
// stretch it. The strip is returned so that the caller can add contents and a tap handler.
Node& Area_click::add_row(Node& board, Rect row) {
    Node& strip = board.add();
    add_picture(strip, pic_.setup_pic, row.origin());
    return strip;
}

Node& Area_click::add_clear_button(Node& board, Rect row, bool filled, Handler clear) {
    // The button takes the last 52 of the row: in a row 380 wide it starts at 328.
    return add_small_button(board, pic_.btn_clear_pic, 1, rest_of(row, row.w - clear_button_width),
                            [this, clear = std::move(clear)] {
                                shell_.play(Sound::cancel_sound);
                                // Clearing must come before the redraw, or the board would be
                                // rebuilt with the old contents.
                                clear();
                                redraw();
                            })
        .set_alpha(filled ? 1 : idle_alpha);
}

} // namespace quarnel
