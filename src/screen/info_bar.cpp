/*
 * Fills one board with either an adventurer's details or a tip. content_ holds whichever is shown,
 * apart from the board picture, so clearing it leaves the board in place. tip_ tells the two
 * apart: it is set while a tip is up, and null while details or nothing are. show_add_info and
 * refresh_notice replace each other's content, whereas clear_add_screen_info takes off details
 * alone.
 */
#include "screen/info_bar.h"

#include "shell/shell.h"
#include "shell/text.h"
#include "widgets/parts.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarnel {
namespace {

constexpr int refreshes_per_tip = 10;
constexpr Rect tip_box{10, 3.5, 455, 74};

constexpr double upper_line = 8;
constexpr double lower_line = 40;
constexpr double info_line_height = 32;
constexpr double info_icon_scale = 0.8;

} // namespace

Info_bar::Info_bar(Shell& shell) : shell_(shell) {
    set_position(info_bar_place.origin());
    add_picture(*this, shell.pic.add_info_board_pic);
    content_ = &add();
}

void Info_bar::show_add_info(const qn_advanturer& adventurer) {
    content_->clear();
    // The tip's text field has just been cleared away, so a pointer kept here would have
    // refresh_notice write to a field that is gone.
    tip_ = nullptr;
    Node& bar = *content_;
    const auto add_value = [&bar](const Picture& icon, std::string_view text, double x, double y,
                                  double width) {
        add_icon_text(bar, icon, text, Text::textfo20_bla, {x, y, width, info_line_height}, info_icon_scale);
    };

    add_picture(bar, shell_.pictures.advanturer_pic_arr[adventurer.pro], {10, 15}, 1.25);
    add_star_and_name(bar, shell_, adventurer.star, adventurer.namee,
                      {66, upper_line, 222, info_line_height});
    add_value(shell_.pic.sati_pic, fmt::format("{}/{}", adventurer.sati, adventurer.sati_point), 296,
              upper_line, 168);

    const Picture_list& icons = shell_.pictures.adv_effect_pic_arr;
    const World& world = shell_.world;
    add_text(bar, fmt::format("Lv {}", adventurer.lv), Text::textfo20_bla,
             {68, lower_line, 62, info_line_height});
    // Health below zero reads as 0: -3 of 40 shows as 0/40.
    add_value(icons[number_of(Adv_effect::a_hp)],
              fmt::format("{}/{}", std::max(0, adventurer.hp), adventurer.max_hp), 136, lower_line, 154);
    add_value(icons[number_of(Adv_effect::a_atk)],
              std::to_string(adventurer.atk + world.carried(adventurer, Adv_effect::a_atk)), 296, lower_line,
              82);
    add_value(icons[number_of(Adv_effect::a_def)],
              std::to_string(adventurer.def + world.carried(adventurer, Adv_effect::a_def)), 382, lower_line,
              82);
}

void Info_bar::clear_add_screen_info() {
    if (!tip_)
        content_->clear();
}

void Info_bar::refresh_notice() {
    if (!tip_) {
        content_->clear();
        // The count is not reset when details come up: if it stopped at 4, the next tip gives way
        // after 6 more calls.
        tip_ = &add_paragraph(*content_, draw_tip(), Text::textfo18_bla, tip_box);
    } else if (++notice_count_ == refreshes_per_tip) {
        notice_count_ = 0;
        tip_->set_text(draw_tip());
        tip_->set_format(Text::textfo20_bla);
    }
}

const std::string& Info_bar::draw_tip() {
    const Numbered_texts& tips = shell_.lang.text_notice_arr;
    return tips[shell_.dice.roll(tips.size())];
}

} // namespace quarnel
