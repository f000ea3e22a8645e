/*
 * Fills the table of adventurer classes from fixed rows, looks up adventurers by id, and keeps the
 * map of entered cells as one 32-bit mask for each floor. Setting up the table also empties the
 * list of adventurers in the dungeon.
 */
#include "model/adv.h"

#include <algorithm>

namespace quarnel {
namespace {

struct Row {
    int pro, star;
    int max_hp, atk, def;
    int hp_adv, atk_adv, def_adv;
    int bone;
};

// clang-format off
constexpr Row rows[adv_class_count] = {
    { 1, 1, 20, 10, 10,  5, 1, 2,  70}, // adventurer
    { 2, 2, 25, 13, 11,  6, 2, 1,  80}, // warrior
    { 3, 2, 18, 15,  8,  4, 3, 3,  80}, // magician
    { 4, 2, 27, 14, 17,  6, 2, 1,  80}, // knight
    { 5, 2, 18, 11,  9,  5, 2, 2,  80}, // thief
    { 6, 2, 22, 12, 13,  5, 2, 3,  80}, // priest
    { 7, 3, 37, 22, 15, 14, 5, 2, 100}, // berserker
    { 8, 3, 28, 24, 13,  9, 4, 5, 100}, // great magician
    { 9, 3, 35, 19, 22, 10, 4, 3, 100}, // paladin
    {10, 3, 30, 20, 18, 10, 3, 4, 100}, // assassin
    {11, 3, 33, 22, 20, 11, 3, 5, 100}, // great priest
    {12, 4, 50, 30, 25, 15, 5, 5, 100}, // hero
};
// clang-format on

} // namespace

void Known_cells::mark(Place place) {
    // A floor is started only when it lies beyond the map, because starting it again would wipe
    // the cells marked so far.
    if (place.floor >= floor_count())
        start_floor(place.floor);
    floors_[place.floor] |= bit_of(place);
}

void Known_cells::start_floor(int floor) {
    // The list never shrinks here, so restarting an upper floor keeps the maps of the deeper ones.
    // Floors that are skipped over start out blank.
    floors_.resize(std::max(floor_count(), floor + 1));
    floors_[floor] = 0;
}

void Adv::init_vars(const Catalogue_names& names) {
    adv_design_num = 0;
    adv_arr.clear();
    // The class number picks the entry, so the order of the rows doesn't matter.
    for (const Row& row : rows)
        adv_base_arr[row.pro] = {.pro = row.pro,
                                 .namee = names.adv_name[row.pro],
                                 .star = row.star,
                                 .hp = row.max_hp,
                                 .max_hp = row.max_hp,
                                 .atk = row.atk,
                                 .def = row.def,
                                 .hp_adv = row.hp_adv,
                                 .atk_adv = row.atk_adv,
                                 .def_adv = row.def_adv,
                                 .bone = row.bone};
}

const qn_advanturer* Adv::find(int idd) const {
    const auto found = std::ranges::find(adv_arr, idd, &qn_advanturer::idd);
    // The pointer leads into `adv_arr`, so it is good only until that list changes.
    return found == adv_arr.end() ? nullptr : &*found;
}

} // namespace quarnel
