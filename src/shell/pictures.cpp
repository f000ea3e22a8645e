/*
 * Lists the files of the eight catalogues without loading any. The constructors go through entry,
 * which puts a path under pic/ and a null picture at the end of the catalogue, so the order of the
 * calls fixes the numbers that a Picture_list answers to. Pictures then hands out its catalogues
 * as one array.
 */
#include "shell/pictures.h"

#include <fmt/core.h>

#include <type_traits>

namespace quarnel {
namespace {

// One body serves both overloads: for a const Pictures, All is const and the pointers lead to
// const catalogues.
template <class All>
auto catalogues_of(All& all) {
    using Catalogue = std::conditional_t<std::is_const_v<All>, const Picture_catalogue, Picture_catalogue>;
    // The list must name as many catalogues as the array's size, since a place left over would
    // hold a null pointer.
    return std::array<Catalogue*, 8>{
        &all.area_pic_arr,   &all.advanturer_pic_arr, &all.eq_pic_arr,        &all.creature_pic_arr,
        &all.effect_pic_arr, &all.adv_effect_pic_arr, &all.shop_item_pic_arr, &all.other};
}

} // namespace

const Picture& Picture_catalogue::entry(std::string_view file) {
    // A deque doesn't move its elements when it grows at the end, so references given out earlier
    // stay good.
    return entries_.emplace_back(Entry{fmt::format("pic/{}", file), nullptr}).picture;
}

// The prefix room_ with a count of 61 lists pic/room_1.png to pic/room_61.png.
Picture_list::Picture_list(std::string_view prefix, int count) {
    for (int number = 1; number <= count; ++number)
        entry(fmt::format("{}{}.png", prefix, number));
}

Picture_list::Picture_list(std::string_view prefix, int first, std::initializer_list<std::string_view> names)
    : first_(first) {
    // The place in the list makes the number: with first at 0, none is 0 and warrior is 2. A name
    // put in the middle renumbers those after it.
    for (const std::string_view name : names)
        entry(fmt::format("{}{}.png", prefix, name));
}

Pictures::Pictures()
    : area_pic_arr("room_", 61),
      advanturer_pic_arr("pro_", 0,
                         {"none", "advanturer", "warrior", "magician", "knight", "thief", "priest",
                          "berserker", "great_magician", "paladin", "assassin", "bishop", "brave"}),
      eq_pic_arr("eq_", 30),
      creature_pic_arr(
          "creature_", 1,
          {"little_square",    "armor",         "two_horn",      "little_momo", "horn",
           "horn_momo",        "drop_slime",    "overlay_slime", "slime_king",  "huge_spider",
           "armor_bug",        "shield_spider", "dragon_egg",    "dark_shadow", "black_dragon",
           "fire_ball",        "bomb_rock",     "fire_lord",     "horn_giant",  "armed_slime_king",
           "dark_fire_dragon", "soul_snake",    "circle_slime",  "super_snake", "mink",
           "little_fly",       "fly_mink",      "fly_snake"}),
      effect_pic_arr("effect_", 1,
                     {"atk", "def", "hp", "exp", "plus_damage", "minu_damage", "dead", "vampire", "recover",
                      "t_plus_damage", "t_restore", "t_resource", "d_plus_damage", "d_restore",
                      "d_resource"}),
      adv_effect_pic_arr(
          "adv_effect_", 0,
          {"none", "atk", "def", "hp", "plus_damage", "minu_damage", "dead", "vampire", "t_minu_damage"}),
      shop_item_pic_arr("shop_item_", 1, {"speed_up", "resource", "floor", "creature_space"}) {}

std::array<Picture_catalogue*, 8> Pictures::catalogues() {
    return catalogues_of(*this);
}

std::array<const Picture_catalogue*, 8> Pictures::catalogues() const {
    return catalogues_of(*this);
}

} // namespace quarnel
