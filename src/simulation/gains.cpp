/*
 * Turns the outcome of fights, deeds and thefts into lasting gains. Damage becomes a creature's
 * experience and perhaps a level, deeds become an adventurer's satisfaction, and deaths on either
 * side become resources for the player. Amounts are scaled by level, stars or difficulty and
 * rounded to whole numbers before they are credited.
 */
#include "simulation/gains.h"

#include "model/arithmetic.h"

namespace quarnel {
namespace {

/// The experience for taking all the hit points of an adventurer, for each of its levels.
constexpr double expp_per_lv = 100;
constexpr int celebrated_lv = 10;

/// By class: for each level of a creature killed, a trap evaded, a doggy killed and a new floor.
// clang-format off
constexpr int sati_by_feat[adv_class_count][number_of(Feat::new_floor)] = {
    {4, 0, 3, 6}, // adventurer
    {6, 0, 3, 2}, // warrior
    {5, 0, 3, 5}, // magician
    {6, 0, 4, 3}, // knight
    {3, 6, 2, 4}, // thief
    {4, 0, 3, 5}, // priest
    {4, 0, 2, 2}, // berserker
    {3, 0, 2, 3}, // great magician
    {4, 0, 2, 2}, // paladin
    {2, 6, 2, 3}, // assassin
    {2, 0, 2, 3}, // great priest
    {3, 0, 1, 2}, // hero
};
// clang-format on

constexpr int adv_soul = 40;
constexpr int adv_resentment = 15;
// Each 15 points of satisfaction add about one to the bases of both soul and resentment, before
// these are scaled.
constexpr double sati_per_drop = 15;
constexpr int creature_resentment = 15;
constexpr int doggy_resentment = 10;
/// Up to this difficulty the resentment for a fallen defender never scales.
constexpr int normal_game_level = 2;

int expp_for_next_lv(const qn_creature& owned) {
    // A creature of 2 stars at level 5 needs 100 * 2 * 5 * 15 = 15,000.
    return 100 * owned.star * owned.lv * (owned.lv + 10);
}

void level_up(Tick& tick, int index) {
    World& world = tick.world;
    qn_creature& owned = world.creature.creature_arr[index];
    // The creature is taken out with its old stats and put back with the new ones, so that the
    // dungeon's force keeps no stale share of it.
    world.dungeon_force_count(Op::remove, owned);
    // Experience beyond the threshold is not carried over.
    owned.expp = 0;
    ++owned.lv;
    owned.max_hp += owned.hp_adv;
    owned.atk += owned.atk_adv;
    owned.def += owned.def_adv;
    owned.hp = world.full_hp(owned);
    world.dungeon_force_count(Op::add, owned);
    tick.show_creature_bar(index);

    if (world.first_time(Sp_event::level_up))
        tick.listener.show_hint(Hint::creature_lvup);
    if (owned.lv == celebrated_lv && world.first_time(Sp_event::level_10))
        tick.listener.show_hint(Hint::creature_lv_10);
}

void resent_loss(World& world, int base) {
    int amount = base;
    if (world.passed() && world.game_level > normal_game_level) {
        // With a force of 2500 the factor is 25 / 10 = 2.5, so at game level 4 a base of 15 gives
        // 15 * 2.5 + 0.2 = 37.7, which becomes 38.
        const double force_factor = round_up(world.dungeon.dungeon_force / 100.0) / 10.0;
        amount = nearest(base * force_factor + (world.game_level - normal_game_level) / 10.0);
    }
    world.earn({Resource::resentment, amount});
}

} // namespace

void get_expp(Tick& tick, int index, const qn_advanturer& victim, int damage) {
    qn_creature& owned = tick.world.creature.creature_arr[index];
    if (owned.lv >= tick.world.creature.lv_limit)
        return;
    const double share = static_cast<double>(damage) / victim.max_hp;
    const double bonus = 1 + tick.world.cell(owned.at).sum(Effect::c_exp) / 100.0;
    // Taking 50 of 200 hit points from a victim of level 5, with a c_exp of 50, gives 5 * 100 *
    // 0.25 * 1.5 = 187.5, which becomes 188.
    add_to_count(owned.expp, round_up(victim.lv * expp_per_lv * share * bonus));
    if (owned.expp >= expp_for_next_lv(owned))
        level_up(tick, index);
}

void get_sati(qn_advanturer& adventurer, Feat feat, int times) {
    // Classes and feats both count from 1, hence the two subtractions. A warrior (2) that kills a
    // creature of level 3 finds 6 in the table and gains 18, as far as its sati_point allows.
    const int each = sati_by_feat[adventurer.pro - 1][number_of(feat) - 1];
    add_up_to(adventurer.sati, each * times, adventurer.sati_point);
}

void give_item(const World& world, qn_advanturer& adventurer, int item) {
    // Set first, so that carried() is asked about the new item.
    adventurer.eq = item;
    const int gain = percent_of(adventurer.max_hp, world.carried(adventurer, Adv_effect::a_hp));
    // The maximum rises before the hit points, or an adventurer at full health would gain none.
    adventurer.max_hp += gain;
    add_up_to(adventurer.hp, gain, adventurer.max_hp);
}

void adv_drop_resource(Tick& tick, const qn_advanturer& killed) {
    World& world = tick.world;
    if (world.first_time(Sp_event::adventurer_drop))
        tick.listener.show_hint(Hint::resource);

    const auto scaled = [&](double base) {
        // At level 5 with 2 stars, a base of 40 gives 40 * 20 / 10 * 1.2 = 96. As `base` is a
        // double, the division by 10 does not truncate.
        return nearest(base * (10 + 2 * killed.lv) / 10 * ((10 + killed.star) / 10.0));
    };
    const int for_sati = nearest(killed.sati / sati_per_drop);
    world.earn({Resource::bone, scaled(killed.bone)});
    world.earn({Resource::soul, scaled(adv_soul + for_sati)});
    world.earn({Resource::resentment, scaled(adv_resentment + for_sati)});
}

void adv_drop_eq(Tick& tick, const qn_advanturer& killed) {
    if (killed.eq == 0)
        return;
    qn_equipment_stat& item = tick.world.equipment.eq_stat_arr[killed.eq];
    // Both flags are set whether or not hints are shown; have_yn is the one that steal_item
    // clears.
    item.know_yn = item.have_yn = true;
    if (tick.world.show_eq_hint_yn)
        tick.listener.show_hint(Hint::adv_drop_item);
}

void creature_drop_resource(World& world) {
    resent_loss(world, creature_resentment);
}

void doggy_drop_resource(World& world) {
    resent_loss(world, doggy_resentment);
}

} // namespace quarnel
