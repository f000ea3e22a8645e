/*
 * Numbers the messages and finds the one that introduces an adventurer class by arithmetic on
 * those numbers.
 */
#pragma once

#include "model/numbered.h"

namespace quarnel {

/// The numbered messages: refusals, news and advice. Each is named after its text, `text_hint_<name>`.
enum class Hint {
    need_more_resource = 1,
    have_no_eq_now = 2,
    click_area = 3,
    click_setup = 4,
    adv_drop_item = 5,
    lack_room = 6,
    lock = 7,
    new_room_unlock = 8,
    choose_a_eq = 9,
    creature_synthesis = 10,
    set_promotion = 11,
    limit_floor = 12,
    enter_room = 13,
    only_one_exit = 14,
    upper_room_block = 15,
    lower_room_block = 16,
    eq_stolen = 17,
    switch_data_on = 18,
    only_room = 19,
    lack_creature = 20,
    unlock_creature = 21,
    need_creature_space = 22,
    limit_creature_up = 23,
    limit_floor_up = 24,
    get_dragon_egg = 25,
    get_dark_shadow = 26,
    have_no_acc_time = 27,
    get_acc_time_2_m = 28,
    dungeon_upgrade = 29,
    effect_readme = 30,
    choose_a_creature = 31,
    adv_sati = 32,
    resource = 33,
    del_creature = 34,
    creature_dead = 35,
    creature_lvup = 36,
    change_floor = 37,
    follow_adv = 38,
    room_broken = 39,
    need_devilcoin = 40,
    minu_reputation = 41,
    create_a_creature = 42,
    creature_lv_10 = 43,
    sati_dsc = 44,
    creature_is_good = 45,
    // From here to `pro_12` the values must stay consecutive and in class order, since
    // `hint_for_class` counts on from `pro_2`.
    pro_2 = 46,
    pro_3 = 47,
    pro_4 = 48,
    pro_5 = 49,
    pro_6 = 50,
    pro_7 = 51,
    pro_8 = 52,
    pro_9 = 53,
    pro_10 = 54,
    pro_11 = 55,
    pro_12 = 56,
    game_pass = 57,
    ranking = 58,
    no_hint = 59,
    get_reward = 60,
    reward_ad = 61,
};

// Right only while `reward_ad` is the last hint and the values run from 1 without a gap; a hint
// added after it must be named here instead.
constexpr int hint_count = number_of(Hint::reward_ad);

/// The hint that introduces adventurer class 2 to 12.
constexpr Hint hint_for_class(int pro) {
    // Class 5 gives 46 + 5 - 2 = 49, `pro_5`. The range is not checked: class 1 would give
    // `creature_is_good` and class 13 `game_pass`.
    return static_cast<Hint>(number_of(Hint::pro_2) + pro - 2);
}

} // namespace quarnel
