/*
 * Decides whether a newcomer arrives, builds it and puts it in the entrance cell. The dungeon's
 * force picks a band, which bounds the class, level and item that the dice then choose. The
 * finished adventurer is stored in the world before it takes its slot, so that the floor lists and
 * the listener work with the stored one.
 */
#include "simulation/spawn.h"

#include "model/arithmetic.h"
#include "simulation/gains.h"

#include <algorithm>

namespace quarnel {
namespace {

constexpr int adv_into_rate = 7; ///< the chance of an arrival, in tenths

/// Who comes to a dungeon of at least a certain force.
struct Band {
    int least_force;
    int max_pro;
    int base_lv;
    int max_eq_star;
};

// clang-format off
constexpr Band bands[] = {
    {  0,  1,  1, 0},
    { 30,  2,  1, 1},
    { 70,  3,  1, 1},
    {120,  4,  2, 1},
    {200,  5,  3, 1},
    {300,  6,  4, 2},
    {400,  7,  5, 2},
    {500,  8,  6, 3},
    {600,  9,  7, 3},
    {700, 10,  8, 4},
    {850, 11,  9, 4},
    {950, 12, 10, 5},
};
// clang-format on

/// Once the game is passed, the base level follows the force at this rate.
constexpr double force_per_lv = 100;

constexpr Numbered<int, 4> sati_per_lv_by_star{{10, 15, 20, 25}};

/// How a newcomer's level relates to the band's.
enum class Seasoning { veteran, regular, junior, novice };

// Indexed by a roll from 1 to 10: 1 and 2 give a veteran, 3 to 5 a regular, 6 to 8 a junior, 9 and
// 10 a novice.
constexpr Numbered<Seasoning, 10> seasoning_by_roll = [] {
    using enum Seasoning;
    return Numbered<Seasoning, 10>{
        {veteran, veteran, regular, regular, regular, junior, junior, junior, novice, novice}};
}();

constexpr int veteran_lead = 3;
constexpr int top_novice_lv = 3;

Band band_for(const World& world) {
    const Dungeon& dungeon = world.dungeon;
    Band chosen = bands[0];
    // The last band that fits wins, so the table must stay in rising order of force. A force of
    // 250 passes 0, 30, 70, 120 and 200 and ends with classes 1 to 5, base level 3 and items of
    // one star. A passed game takes the last band whatever its force.
    for (const Band& band : bands)
        if (world.passed() || dungeon.c_dungeon_force >= band.least_force)
            chosen = band;
    // A dungeon_force of 1200 gives base level 12, held between 1 and the creatures' level limit.
    if (world.passed())
        chosen.base_lv =
            std::clamp(round_up(dungeon.dungeon_force / force_per_lv), 1, world.creature.lv_limit);
    return chosen;
}

int roll_lv(Dice& dice, Seasoning seasoning, int base_lv) {
    switch (seasoning) {
    case Seasoning::veteran: return base_lv + dice.roll(veteran_lead);
    case Seasoning::regular: return base_lv;
    case Seasoning::junior: return dice.roll(base_lv);
    case Seasoning::novice: break;
    }
    // Novices ignore the band's level except here: above 3 they roll 1 to 3, otherwise they are
    // level 1, so they don't outgrow a low band.
    return base_lv > top_novice_lv ? dice.roll(top_novice_lv) : 1;
}

/// Scales the values of the class by the difficulty, and grows them to the level.
void train(qn_advanturer& adventurer, double adv_adj_num, int lv) {
    // The growth is scaled and rounded first, because the value is built from the new growth. With
    // a value of 50, a growth of 6, a factor of 1.5 and level 4, the growth becomes 9 and the
    // value 75 + 36 = 111.
    const auto grow = [&](int& value, int& growth) {
        growth = nearest(growth * adv_adj_num);
        value = nearest(value * adv_adj_num) + growth * lv;
    };
    grow(adventurer.max_hp, adventurer.hp_adv);
    grow(adventurer.atk, adventurer.atk_adv);
    grow(adventurer.def, adventurer.def_adv);
    adventurer.hp = adventurer.max_hp;
    adventurer.lv = lv;
    adventurer.sati_point = lv * sati_per_lv_by_star[adventurer.star];
}

void draw_item(World& world, Dice& dice, qn_advanturer& adventurer, int max_eq_star) {
    Equipment& equipment = world.equipment;
    // Holds the numbers of the items that are in stock and within the star limit, so each has the
    // same chance. If none qualifies, the newcomer goes without.
    std::vector<int> pool;
    for (int item = 1; item <= item_count; ++item)
        if (equipment.eq_arr[item].star <= max_eq_star && equipment.eq_stat_arr[item].adv_stock_yn)
            pool.push_back(item);
    if (pool.empty())
        return;
    const int item = pool[dice.roll(static_cast<int>(pool.size())) - 1];
    // Out of stock from here on, so a later newcomer can't draw the same item until the flag is
    // set again.
    equipment.eq_stat_arr[item].adv_stock_yn = false;
    give_item(world, adventurer, item);
}

qn_advanturer get_adv_data(World& world, Dice& dice, const Band& band) {
    qn_advanturer adventurer = world.adv.adv_base_arr[dice.roll(band.max_pro)];
    // Numbers run from 1 to max_adv_idd and then start at 1 again.
    adventurer.idd = world.adv_idd = world.adv_idd % max_adv_idd + 1;
    const Seasoning seasoning = seasoning_by_roll[dice.roll(seasoning_by_roll.count())];
    train(adventurer, world.adv_adj_num(), roll_lv(dice, seasoning, band.base_lv));
    adventurer.escape_yn = dice.chance(escape_rate);
    // Relies on the order of Seasoning: veterans and regulars may bring an item, juniors and
    // novices don't.
    if (seasoning <= Seasoning::regular && dice.chance(eq_rate))
        draw_item(world, dice, adventurer, band.max_eq_star);
    return adventurer;
}

void enter(Tick& tick, qn_advanturer& adventurer, int slot) {
    adventurer.at = entrance;
    adventurer.at_order = slot;
    adventurer.max_floor = entrance.floor;
    // The position must be set before join_floor, which files the adventurer under the floor in
    // `at`.
    adventurer.route = {entrance.above(), entrance};
    adventurer.know_yn_arr.start_floor(entrance.floor + 1);
    adventurer.know_yn_arr.mark(entrance);

    tick.join_floor(adventurer, true);
    tick.world.cell(entrance).space_arr[slot] = false;
    if (tick.shows(entrance))
        tick.listener.show_adv_slot(entrance, slot, adventurer.pro, false);
}

/// Every class but the first is introduced, once in a game.
void announce(Tick& tick, int pro) {
    int& has_come = tick.world.pro_event_arr[pro];
    if (pro == 1 || has_come != 0)
        return;
    // Marked even while hints are off, so turning them on later doesn't bring this introduction
    // back.
    has_come = 1;
    if (tick.world.show_hint_yn)
        tick.listener.show_hint(hint_for_class(pro));
}

} // namespace

bool spawn_adventurer(Tick& tick) {
    World& world = tick.world;
    std::vector<qn_advanturer>& adv_arr = world.adv.adv_arr;
    if (std::ssize(adv_arr) >= std::min(world.adv.adv_design_num, world.limit_adv))
        return false;
    if (tick.dice.roll(10) > adv_into_rate)
        return false;
    // The slot is found before anything is built, since building a newcomer uses up a number and
    // perhaps an item.
    const std::optional<int> slot = world.cell(entrance).free_slot();
    if (!slot)
        return false;

    // Adding to the vector may move its elements, so references to adventurers taken earlier must
    // not be used after this.
    qn_advanturer& newcomer = adv_arr.emplace_back(get_adv_data(world, tick.dice, band_for(world)));
    announce(tick, newcomer.pro);
    enter(tick, newcomer, *slot);
    return true;
}

} // namespace quarnel
