/*
 * Holds the paths and pictures of the game's loadable art and gives the pictures out by number or
 * by name. A catalogue owns its entries; a Picture_list finds one by arithmetic on its number,
 * while Other_pic binds a named reference to each entry as it is built. Both read the same place
 * that a load fills through entries(), so a picture is null until its load has come and then shows
 * through the same reference. Since those references lead into the catalogue's own entries, a
 * catalogue can't be copied or moved.
 */
#pragma once

#include "platform/picture.h"

#include <array>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quarnel {

/// The files of one loading screen, each with its picture once that screen has run.
class Picture_catalogue {
public:
    struct Entry {
        std::string path;
        // Null until a load has filled it, so it has to be tested, or known to be loaded, before
        // it is dereferenced.
        Picture picture;
    };

    // Spelled out because the deleted copy constructor below keeps the compiler from supplying
    // one.
    Picture_catalogue() = default;
    // A copy of Other_pic would hold references into the entries of the original. Declaring these
    // two also leaves the class without an implicit move.
    Picture_catalogue(const Picture_catalogue&) = delete;
    Picture_catalogue& operator=(const Picture_catalogue&) = delete;

    // Meant for filling in pictures in place. Erasing entries, or inserting them in the middle,
    // would break the references given out and shift the numbers of a Picture_list.
    std::deque<Entry>& entries() { return entries_; }
    const std::deque<Entry>& entries() const { return entries_; }

protected:
    /// Lists a file of pic/. The reference stays good, and follows every reload.
    const Picture& entry(std::string_view file);

    // As a member of the base it is ready before the initialisers of a derived class call entry.
    // Its order is the order of those calls.
    std::deque<Entry> entries_;
};

/// Pictures by the number of what they show.
class Picture_list : public Picture_catalogue {
public:
    /// <prefix>1.png to <prefix><count>.png.
    Picture_list(std::string_view prefix, int count);
    /// <prefix><name>.png for each name, numbered from `first`.
    Picture_list(std::string_view prefix, int first, std::initializer_list<std::string_view> names);

    // Code 3 is index 2 in effect_pic_arr, which starts at 1, and index 3 in adv_effect_pic_arr,
    // which starts at 0; both are hp. A number beyond the list makes at() throw, and so does one
    // below first_, because the negative index turns into a huge unsigned one.
    const Picture& operator[](int number) const { return entries_.at(number - first_).picture; }

private:
    // The number of the first entry. The constructor that takes a count relies on this default.
    int first_ = 1;
};

/// The pictures of the interface, by name.
class Other_pic : public Picture_catalogue {
public:
    // The initialisers run in the order of these lines, and each lists its file and binds its
    // member in one step. A new line is thus all it takes to have another picture loaded and
    // counted in the progress. The extension has to be given, as both png and jpg occur.
    const Picture& btn_item_pic = entry("btn_item.png");
    const Picture& btn_creature_pic = entry("btn_creature.jpg");
    const Picture& btn_ranking_pic = entry("btn_ranking.jpg");
    const Picture& btn_menu_pic = entry("btn_menu.jpg");
    const Picture& btn_ok_pic = entry("btn_ok.png");
    const Picture& btn_cancel_pic = entry("btn_cancel.png");
    const Picture& board_1_pic = entry("board_1.png");
    const Picture& area_under_board_pic = entry("area_under_board.png");
    const Picture& area_mark_pic = entry("area_mark.png");
    const Picture& floor_tab_pic = entry("floor_tab.png");
    const Picture& tool_bar_pic = entry("tool_bar.jpg");
    const Picture& arrow_up_pic = entry("arrow_up.jpg");
    const Picture& arrow_down_pic = entry("arrow_down.jpg");
    const Picture& arrow_left_pic = entry("arrow_left.jpg");
    const Picture& arrow_right_pic = entry("arrow_right.jpg");
    const Picture& big_board_pic = entry("big_board.jpg");
    const Picture& bone_pic = entry("bone.png");
    const Picture& soul_pic = entry("soul.png");
    const Picture& resentment_pic = entry("resentment.png");
    const Picture& devilcoin_pic = entry("devilcoin.png");
    const Picture& resource_board_pic = entry("resource_board.jpg");
    const Picture& add_info_board_pic = entry("add_info_board.jpg");
    const Picture& trap_pic = entry("trap.png");
    const Picture& setup_pic = entry("setup.jpg");
    const Picture& destroy_pic = entry("destroy.png");
    const Picture& eq_under_pic = entry("eq_under.png");
    // One of the seven pictures without which load_message_box_pictures reports failure.
    const Picture& big_board_2_pic = entry("big_board_2.jpg");
    // The path has l and r where the members have left and right.
    const Picture& btn_arrow_left_pic = entry("btn_arrow_l.png");
    const Picture& btn_arrow_right_pic = entry("btn_arrow_r.png");
    const Picture& cover_700_35_bla_pic = entry("cover_700_35_bla.png");
    const Picture& red_bar_pic = entry("red_bar.jpg");
    const Picture& invisibile_bar_pic = entry("invisibile_bar.png");
    const Picture& red_point_pic = entry("red_point.jpg");
    const Picture& green_point_pic = entry("green_point.jpg");
    const Picture& small_block_pic = entry("small_block.jpg");
    const Picture& doggy_pic = entry("doggy.png");
    const Picture& star_pic = entry("star.png");
    const Picture& btn_creature_revive_pic = entry("btn_creature_revive.jpg");
    const Picture& creature_block_pic = entry("creature_block.png");
    const Picture& lock_pic = entry("lock.png");
    const Picture& new_pic = entry("new.png");
    const Picture& btn_creature_create_pic = entry("btn_creature_create.jpg");
    const Picture& btn_creature_synthesis_pic = entry("btn_creature_synthesis.jpg");
    const Picture& last_boss_pic = entry("last_boss.png");
    const Picture& general_pic = entry("general.png");
    const Picture& mark_pic = entry("mark.png");
    const Picture& cover_700_35_inv_pic = entry("cover_700_35_inv.png");
    const Picture& btn_promotion_pic = entry("btn_promotion.jpg");
    const Picture& btn_clear_pic = entry("btn_clear.png");
    const Picture& big_board_3_pic = entry("big_board_3.jpg");
    const Picture& red_bar_2_pic = entry("red_bar_2.jpg");
    const Picture& green_bar_2_pic = entry("green_bar_2.jpg");
    const Picture& invisibile_bar_2_pic = entry("invisibile_bar_2.png");
    const Picture& area_broken_pic = entry("area_broken.png");
    const Picture& ori_point_pic = entry("ori_point.jpg");
    const Picture& invisible_point_pic = entry("invisible_point.png");
    const Picture& board_3_pic = entry("board_3.jpg");
    const Picture& invisible_circle_pic = entry("invisible_circle.png");
    const Picture& light_circle_pic = entry("light_circle.png");
    const Picture& cover_adv_stat_pic = entry("cover_adv_stat.png");
    const Picture& blue_bar_pic = entry("blue_bar.jpg");
    const Picture& sati_pic = entry("sati.png");
    const Picture& btn_rename_pic = entry("btn_rename.png");
    const Picture& board_4_pic = entry("board_4.jpg");
    const Picture& btn_readme_pic = entry("btn_readme.png");
    const Picture& btn_no_readme_pic = entry("btn_no_readme.png");
    const Picture& btn_del_creature_pic = entry("btn_del_creature.png");
    const Picture& btn_shop_pic = entry("btn_shop.jpg");
    const Picture& btn_music_pic = entry("btn_music.jpg");
    const Picture& btn_about_pic = entry("btn_about.jpg");
    const Picture& btn_people_pic = entry("btn_people.jpg");
    const Picture& btn_restart_pic = entry("btn_restart.jpg");
    const Picture& speed_board_pic = entry("speed_board.jpg");
    const Picture& cover_40_40_pic = entry("cover_40_40.png");
    const Picture& btn_return_pic = entry("btn_return.jpg");
    const Picture& btn_fb_pic = entry("btn_fb.png");
    const Picture& btn_function_pic = entry("btn_function.jpg");
    const Picture& time_left_box_pic = entry("time_left_box.png");
    const Picture& time_pic = entry("time.png");
    const Picture& shop_btn_devilcoin_pic = entry("shop_btn_devilcoin.png");
    const Picture& shop_btn_room_pic = entry("shop_btn_room.png");
    const Picture& shop_btn_creature_pic = entry("shop_btn_creature.png");
    const Picture& shop_btn_other_pic = entry("shop_btn_other.png");
    const Picture& shop_item_block_pic = entry("shop_item_block.png");
    const Picture& btn_shop_buy_pic = entry("btn_shop_buy.jpg");
    const Picture& adj_board_pic = entry("adj_board.png");
    // Its width is what add_scrolling_text keeps free for the scroll bar. The size is read through
    // the picture, so this one must be loaded before any scrolling text is laid out.
    const Picture& arrow_up_2_pic = entry("arrow_up_2.png");
    const Picture& arrow_down_2_pic = entry("arrow_down_2.png");
    const Picture& product_board_pic = entry("product_board.jpg");
    const Picture& price_board_pic = entry("price_board.png");
    const Picture& advanturer_dead_pic = entry("advanturer_dead.png");
    const Picture& green_circle_pic = entry("green_circle.png");
    const Picture& btn_none_pic = entry("btn_none.jpg");
    const Picture& doggy_2_pic = entry("doggy_2.png");
    const Picture& adj_arrow_r_pic = entry("adj_arrow_r.png");
    const Picture& adj_arrow_l_pic = entry("adj_arrow_l.png");
    const Picture& adj_arrow_rr_pic = entry("adj_arrow_rr.png");
    const Picture& adj_arrow_ll_pic = entry("adj_arrow_ll.png");
    const Picture& yellow_bar_pic = entry("yellow_bar.jpg");
    const Picture& scroll_bg_pic = entry("scroll_bg.jpg");
    const Picture& scroll_bar_pic = entry("scroll_bar.jpg");
    // add_message_board puts this down before the board. add_message_box does without it, and so
    // load_message_box_pictures doesn't ask for it.
    const Picture& cover_full_light_glay_pic = entry("cover_full_light_glay.png");
    const Picture& btn_hint_pic = entry("btn_hint.jpg");
    const Picture& btn_no_hint_pic = entry("btn_no_hint.jpg");
    const Picture& green_bar_pic = entry("green_bar.jpg");
    const Picture& btn_eq_hint_pic = entry("btn_eq_hint.jpg");
    const Picture& btn_no_eq_hint_pic = entry("btn_no_eq_hint.jpg");
    const Picture& btn_setup_pic = entry("btn_setup.jpg");
    const Picture& btn_ad_pic = entry("btn_ad.jpg");
};

/// The eight picture catalogues.
struct Pictures {
    Pictures();

    /// In the order in which they are loaded.
    std::array<Picture_catalogue*, 8> catalogues();
    // The pointers lead to const catalogues, so the pictures can be looked at but not replaced.
    std::array<const Picture_catalogue*, 8> catalogues() const;

    // Numbers 1 to 61.
    Picture_list area_pic_arr;       ///< By room kind.
    // Numbers 0 to 12, in the order of the names in the constructor.
    Picture_list advanturer_pic_arr; ///< By class; entry 0 shows nothing.
    Picture_list eq_pic_arr;         ///< By item.
    // Numbers 1 to 28.
    Picture_list creature_pic_arr;   ///< By a creature's `pic`.
    // Numbers 1 to 15. They don't match those of adv_effect_pic_arr throughout: plus_damage is 5
    // here and 4 there.
    Picture_list effect_pic_arr;     ///< By the code of a cell's effect.
    Picture_list adv_effect_pic_arr; ///< By the code of a carrier's effect; entry 0 shows nothing.
    Picture_list shop_item_pic_arr;  ///< By boost.
    // Comes last in catalogues() and lists 109 files.
    Other_pic other;
};

} // namespace quarnel
