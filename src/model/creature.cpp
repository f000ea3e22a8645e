/*
 * Sets up the creature side of a game: the catalogue of kinds, the stock of each kind, and the
 * limits on the number and the level of creatures. The kind of start passed to `init_vars` decides
 * which limits survive and which kinds are opened. New creatures are then made as copies of
 * catalogue entries.
 */
#include "model/creature.h"

#include "model/arithmetic.h"

namespace quarnel {
namespace {

struct Row {
    int kind, star;
    int hp, atk, def;
    int hp_adv, atk_adv, def_adv;
    int syn_class, syn_couple, syn_target;
    Cost cost;
    bool shop_yn;
};

// clang-format off
constexpr Row rows[creature_kind_count] = {
    { 1, 1,  80, 10, 10, 10,  2,  1, 1,  2,  3, { 50, 200,   0}, false}, // little square
    { 2, 1,  80,  7, 13,  5,  1,  3, 1,  1,  3, { 90,  60,  20}, false}, // armor
    { 3, 2, 132, 14, 19, 20,  3,  5, 2,  6, 19, {140, 260,  20}, false}, // two horn
    { 4, 1,  80, 12,  8,  5,  2,  2, 1,  5,  6, { 20,  80,  30}, false}, // little momo
    { 5, 1,  80, 14,  6, 10,  2,  1, 1,  4,  6, { 30, 120,  20}, false}, // horn
    { 6, 2, 132, 20, 13, 20,  5,  3, 2,  3, 19, { 50, 200,  50}, false}, // horn momo
    { 7, 2, 120, 15, 15, 10,  4,  4, 1,  8,  9, { 50, 150,  60}, true}, // drop slime
    { 8, 2, 120, 13, 17, 15,  2,  5, 1,  7,  9, { 90, 160,  50}, true}, // overlay slime
    { 9, 3, 172, 20, 23, 25,  5,  7, 2, 12, 20, {150, 300, 110}, false}, // slime king
    {10, 2, 120, 17, 13, 10,  5,  3, 1, 11, 12, { 60, 140,  60}, true}, // huge spider
    {11, 2, 120, 10, 20, 15,  1,  6, 1, 10, 12, { 70, 130,  60}, true}, // armor bug
    {12, 3, 172, 24, 19, 25,  7,  5, 2,  9, 20, {110, 290, 120}, false}, // shield spider
    {13, 3, 160, 13, 27, 25,  3,  7, 1, 14, 15, { 90, 160, 150}, true}, // dragon egg
    {14, 3, 160, 25, 15, 20,  7,  4, 1, 13, 15, { 70, 180, 150}, true}, // dark shadow
    {15, 4, 212, 28, 25, 30,  9,  7, 2, 18, 21, {160, 340, 300}, false}, // black dragon
    {16, 3, 160, 25, 15, 15,  9,  3, 1, 17, 18, { 30, 170, 160}, true}, // fire ball
    {17, 3, 160, 18, 22, 15,  5,  7, 1, 16, 18, { 50, 250, 140}, true}, // bomb rock
    {18, 4, 212, 32, 21, 25, 11,  6, 2, 15, 21, { 80, 420, 300}, false}, // fire lord
    {19, 3, 184, 23, 23, 35,  6,  6, 3,  0,  0, {190, 460,  70}, false}, // horn giant
    {20, 4, 224, 24, 32, 35,  6, 11, 3,  0,  0, {260, 590, 230}, false}, // armed slime king
    {21, 5, 264, 38, 28, 40, 13,  8, 3,  0,  0, {240, 760, 600}, false}, // dark fire dragon
    {22, 2, 120, 17, 13, 10,  5,  3, 1, 23, 24, {100, 250,  30}, false}, // soul snake
    {23, 2, 120, 11, 19, 10,  3,  5, 1, 22, 24, {250, 100,  30}, false}, // circle slime
    {24, 3, 172, 24, 19, 25,  7,  5, 2, 27, 28, {350, 350,  60}, false}, // super snake
    {25, 2, 120,  9, 21, 15,  2,  5, 1, 26, 27, { 20, 330,  30}, false}, // mink
    {26, 2, 120,  8, 22, 10,  3,  5, 1, 25, 27, {200,  50,  50}, false}, // little fly
    {27, 3, 172, 15, 28, 25,  4,  8, 2, 24, 28, {220, 380,  80}, false}, // fly mink
    {28, 4, 224, 22, 35, 35,  7, 10, 3,  0,  0, {570, 730, 140}, false}, // fly snake
};
// clang-format on

constexpr int starting_limit_creature = 20;
constexpr int starter_kinds[] = {1, 2};
constexpr int starter_units = 50;
constexpr int kinds_for_passing[] = {22, 23, 25, 26};
constexpr int units_for_passing = 10;

// Both `hp` and `max_hp` come from the same figure, so a copy of the entry is at full hit points.
// The level stays 0 in the catalogue.
qn_creature make_kind(const Row& row, const Catalogue_names& names) {
    return {.star = row.star,
            .sortt = row.kind,
            .pic = row.kind,
            .namee = names.creature_name[row.kind],
            .hp = row.hp,
            .max_hp = row.hp,
            .atk = row.atk,
            .def = row.def,
            .shop_yn = row.shop_yn,
            .hp_adv = row.hp_adv,
            .atk_adv = row.atk_adv,
            .def_adv = row.def_adv,
            .syn_class = row.syn_class,
            .syn_couple = row.syn_couple,
            .syn_target = row.syn_target,
            .cost = row.cost};
}

// Opens kinds 1 and 2 with 50 units each or, after the game has been passed, kinds 22, 23, 25 and
// 26 with 10 each. `first_time` is set to true for the latter and to false for the starters.
void set_creature_base_stat(Numbered<Creature_base_stat, creature_kind_count>& stocks, Start start) {
    for (Creature_base_stat& stock : stocks)
        stock.reset(start);
    if (start == Start::restart_after_passing) {
        for (const int kind : kinds_for_passing) {
            stocks[kind].open_with(units_for_passing);
            stocks[kind].first_time = true;
        }
    } else {
        for (const int kind : starter_kinds) {
            stocks[kind].open_with(starter_units);
            stocks[kind].first_time = false;
        }
    }
    // Has to follow the resets above, which cover these kinds too. It applies to every start.
    for (const int kind : gift_creature_kinds)
        stocks[kind].open_with(gift_units);
}

} // namespace

int qn_creature::revival_wait() const {
    // 180 ticks for five levels make 36 a level, so level 7 waits 252. The product is taken as a
    // real, so it can't overflow an int.
    return round_up(static_cast<double>(creature_revival_time) * lv / 5);
}

int lv_limit_for(bool passed, int game_level) {
    constexpr int before_passing = 10;
    // Numbered from 1, so difficulty 4 gives 30 and difficulty 6 gives 90. The table is read only
    // once the game has been passed, and `game_level` must then lie within 1 to 6.
    constexpr Numbered<int, 6> by_difficulty{{20, 20, 20, 30, 60, 90}};
    return passed ? by_difficulty[game_level] : before_passing;
}

void Creature::init_vars(const Catalogue_names& names, Start start, int game_level) {
    const bool passed = start == Start::restart_after_passing;
    // Bought places are cleared by a new game alone; any other start keeps them. Earned places go
    // back to 20 unless the game has been passed, in which case the number reached stays.
    if (start == Start::new_game)
        limit_creature_shop = 0;
    if (!passed)
        limit_creature = starting_limit_creature;
    lv_limit = lv_limit_for(passed, game_level);

    creature_arr.clear();
    for (const Row& row : rows)
        creature_base_arr[row.kind] = make_kind(row, names);
    set_creature_base_stat(creature_base_stat_arr, start);
}

qn_creature Creature::get_creature_value(int kind) const {
    // A copy, so that changes to the new creature leave the catalogue alone. Nothing is added to
    // `creature_arr` here and no cost is taken. `kind` must lie within 1 to 28.
    qn_creature created = creature_base_arr[kind];
    created.lv = 1;
    return created;
}

} // namespace quarnel
