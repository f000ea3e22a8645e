/*
 * Lays out a column of seven rows between two page arrows and fills it with the people of the
 * floor that the world names as shown. The constructor makes empty parts; refresh_floor_adv_stat
 * then settles the page, fills the rows through show_row and labels the arrows. It has to be
 * called again when the floor or its people change, as nothing here listens for that. The followed
 * id lives in the world, where 0 stands for nobody, and decides both the ring on a row and whether
 * the info bar holds details or a tip.
 */
#include "screen/adv_stat_click.h"

#include "screen/info_bar.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "shell/text.h"
#include "widgets/fill_bar.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarnel {
namespace {

constexpr double list_top = 45;
constexpr double down_arrow_top = 330;
constexpr double row_pitch = 40;
constexpr Point portrait_place{5, 6};
constexpr double portrait_scale = 0.7;

} // namespace

Adv_stat_click::Adv_stat_click(Shell& shell) : shell_(shell) {
    Node& column = add_group(*this, {670, 40});
    previous_page_text_ =
        &add_page_arrow(column, shell.pic.arrow_up_pic, 0, [this] { turn_page(-1, page_num_ > 1); });
    add_picture(column, shell.pic.board_3_pic, {0, list_top});
    for (int row = 0; row < adv_block_num; ++row)
        rows_[row] = add_row(column, row);
    next_page_text_ = &add_page_arrow(column, shell.pic.arrow_down_pic, down_arrow_top,
                                      [this] { turn_page(1, page_num_ * adv_block_num <= people_count()); });
    info_bar_ = &add<Info_bar>(shell);
}

Text_field& Adv_stat_click::add_page_arrow(Node& column, const Picture& picture, double top, Handler tapped) {
    Node& arrow = add_group(column, {0, top}).on_tap(std::move(tapped));
    const Rect face = add_picture(arrow, picture).bounds();
    // The plate stands on a shadow as deep as this, and its chevrons leave the middle to the label.
    constexpr double shadow = 4;
    return add_text(arrow, "", Text::textfo24_yel, {0, 0, face.w, face.h - shadow}, Align::centre);
}

Adv_stat_click::Row Adv_stat_click::add_row(Node& column, int row) {
    const Other_pic& pic = shell_.pic;
    // Row 0 starts at 48 and row 6 at 45 + 3 + 240 = 288, so with a pitch of 40 the last one ends
    // at 328, just above the down arrow at 330.
    Node& node = add_group(column, {0, list_top + 3 + row_pitch * row});
    node.set_name(fmt::format("adv_{}", row + 1)).on_tap([this, row] { trace_adv(row); });
    Node& content = node.add().set_visible(false);
    const Row parts{.content = &content,
                    .ring = &add_picture(content, nullptr, portrait_place, portrait_scale),
                    .portrait = &add_picture(content, nullptr, portrait_place, portrait_scale),
                    .hp = &content.add<Fill_bar>(pic.red_bar_pic, pic.green_bar_pic),
                    .sati = &content.add<Fill_bar>(pic.red_bar_pic, pic.blue_bar_pic),
                    .item = &add_picture(content, nullptr, {80, 4})};
    parts.hp->set_position({40, 8});
    parts.sati->set_position({40, 20});
    add_picture(node, pic.cover_adv_stat_pic);
    return parts;
}

void Adv_stat_click::refresh_floor_adv_stat() {
    World& world = shell_.world;
    const std::vector<int>& people = floor_people();
    // While someone on this floor is followed, their place sets the page, whatever page was turned
    // to: index 9 gives 9 / 7 + 1 = 2.
    if (const auto followed = std::ranges::find(people, world.trace_idd); followed != people.end())
        page_num_ = static_cast<int>(followed - people.begin()) / adv_block_num + 1;
    else
        world.trace_idd = 0;
    // On page 3 a count of 14 keeps the page, as 14 < 14 fails; 13 sends the list back to page 1.
    if (people_count() < (page_num_ - 1) * adv_block_num)
        page_num_ = 1;

    for (int row = 0; row < adv_block_num; ++row)
        show_row(rows_[row], adventurer_in(row));
    // With someone followed, show_row has already put the details in the bar, and a tip would
    // replace them.
    if (world.trace_idd == 0)
        info_bar_->refresh_notice();
    previous_page_text_->set_text(page_num_ > 1 ? std::to_string(page_num_ - 1) : "");
    next_page_text_->set_text(std::to_string(page_num_ + 1));
}

void Adv_stat_click::show_row(const Row& row, const qn_advanturer* adventurer) {
    row.content->set_visible(adventurer != nullptr);
    if (!adventurer)
        return;
    const Other_pic& pic = shell_.pic;
    const bool followed = adventurer->idd == shell_.world.trace_idd;
    row.ring->set_picture(followed ? pic.green_circle_pic : pic.invisible_circle_pic);
    row.portrait->set_picture(shell_.pictures.advanturer_pic_arr[adventurer->pro]);
    // Without the cast, integer division would turn 30 of 40 into 0 rather than 0.75.
    row.hp->set_fraction(double(adventurer->hp) / adventurer->max_hp);
    row.sati->set_fraction(double(adventurer->sati) / adventurer->sati_point);
    row.item->set_picture(adventurer->eq > 0 ? shell_.pictures.eq_pic_arr[adventurer->eq]
                                             : pic.invisibile_bar_pic);
    if (followed)
        info_bar_->show_add_info(*adventurer);
}

void Adv_stat_click::trace_adv(int row) {
    const qn_advanturer* adventurer = adventurer_in(row);
    if (!adventurer)
        return;
    shell_.play(Sound::ok_sound);
    int& trace_idd = shell_.world.trace_idd;
    if (adventurer->idd == trace_idd) {
        // The id is cleared before the row is redrawn, or show_row would take the adventurer for
        // followed and fill the bar again. No other row had the ring, so this one is enough.
        trace_idd = 0;
        info_bar_->clear_add_screen_info();
        show_row(rows_[row], adventurer);
    } else {
        trace_idd = adventurer->idd;
        refresh_floor_adv_stat();
    }
}

void Adv_stat_click::turn_page(int pages, bool possible) {
    if (!possible)
        return;
    shell_.play(Sound::cancel_sound);
    page_num_ += pages;
    refresh_floor_adv_stat();
}

const std::vector<int>& Adv_stat_click::floor_people() const {
    return shell_.world.floor_people_no_arr[shell_.world.dungeon.now_floor];
}

const qn_advanturer* Adv_stat_click::adventurer_in(int row) const {
    // Page 2, row 3 is place 7 + 3 = 10, the eleventh person on the floor.
    const int place = (page_num_ - 1) * adv_block_num + row;
    return place < people_count() ? shell_.world.adv.find(floor_people()[place]) : nullptr;
}

} // namespace quarnel
