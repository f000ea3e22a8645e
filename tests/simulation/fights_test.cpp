/*
 * Sets up small arenas, runs a tick or a few, and compares hit points, experience, resources and
 * reports with fixed figures. Fighters are changed through the references that hire and admit
 * return, before the tick that is to see the change. The rules for damage, experience and
 * resentment are also called directly, with no tick at all. What arena.heard holds comes from the
 * last tick alone, so the expected sounds and views are not a log of the whole test.
 */
#include "simulation/arena.h"
#include "simulation/damage.h"
#include "simulation/gains.h"

namespace quarnel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The first row is the yardstick, with blows of 5 and 13. A reduction of 150% still leaves a blow
// of 1, and a c_dead of 100 turns the creature's 5 into 100. Item 21 makes (13 + 1) * 1.2 = 16.8,
// which counts as 17.
TEST(Damage, the_cell_and_the_item_act_on_both_blows_of_a_creature_fight) {
    using enum Effect;
    const struct {
        Listed_effects effects;
        int item, adv_def, by_creature, by_adventurer;
    } cases[] = {
        {{}, 0, 12, 5, 13},
        {{{c_atk, 10}, {c_plus_damage, 50}}, 0, 30, 12, 13},
        {{{c_def, 10}, {c_minu_damage, 25}}, 0, 12, 5, 8},
        {{{c_minu_damage, 150}}, 0, 12, 5, 1},
        {{{c_dead, 100}}, 0, 12, 100, 13},
        {{}, 21, 4, 5, 17}, // +1 attack, +6 defence, 20% more damage
        {{}, 27, 8, 4, 20}, // +7 attack, +2 defence, 30% less damage taken
    };
    for (const auto& each : cases) {
        Arena arena;
        const qn_creature& owned = arena.hire();
        qn_advanturer& adventurer = arena.admit();
        arena.world.cell(pit).floor_effects = each.effects;
        adventurer.eq = each.item;
        adventurer.def = each.adv_def;
        EXPECT_EQ(get_damage(arena.world, arena.dice, owned, adventurer), each.by_creature);
        EXPECT_EQ(get_damage(arena.world, arena.dice, adventurer, owned), each.by_adventurer);
    }
}

TEST(Fights, an_item_kills_at_once_up_to_its_chance) {
    for (const int roll : {5, 6}) {
        Arena arena;
        arena.build(Room_kind::creature);
        const qn_creature& owned = arena.hire();
        arena.admit().eq = 11; // 5%
        // A loaded number is one below the roll it gives, so the roll of 5 that still kills is
        // loaded as 4.
        arena.dice.load(roll - 1);
        arena.tick();
        EXPECT_EQ(owned.alive(), roll > 5);
    }
}

// The blow is cut to the 2 hp left, and the vampire share is taken from that: 25% of 2 is 0.5,
// rounded up to 1, so 50 becomes 51. A blow in return would have lowered that figure.
TEST(Fights, a_killing_blow_counts_only_what_was_left_and_is_not_returned) {
    Arena arena;
    arena.build(Room_kind::two_creatures);
    qn_creature& first = arena.hire();
    const qn_creature& second = arena.hire(pit, 2);
    arena.set_effect(Effect::c_vampire, 25);
    first.hp = 50;
    qn_advanturer& adventurer = arena.admit();
    adventurer.hp = 2;
    arena.tick();
    EXPECT_EQ(adventurer.hp, 0);
    EXPECT_EQ(first.hp, 51);
    EXPECT_EQ(first.expp, 2);
    EXPECT_EQ(second.expp, 0);
    EXPECT_THAT(arena.heard.sounds, ElementsAre(Tick_sound::battle, Tick_sound::man_dead));
}

TEST(Fights, a_killed_creature_pays_both_sides_and_is_dead_for_the_next_adventurer) {
    Arena arena;
    arena.build(Room_kind::creature);
    qn_creature& owned = arena.hire();
    owned.hp = 1;
    owned.lv = 3;
    owned.running_time = 27;
    qn_advanturer& killer = arena.admit();
    killer.hp = 50;
    killer.eq = 23; // +5 attack, steals 20% of a blow of 18
    const qn_advanturer& latecomer = arena.admit();
    arena.tick();
    EXPECT_EQ(owned.hp, 0);
    EXPECT_EQ(owned.dead_time, 1);
    // The theft is reckoned on the whole blow, not on the 1 hp that was left: 20% of 18 is 3.6,
    // rounded up to 4. The 3 lost show that the creature struck before it fell.
    EXPECT_EQ(killer.hp, 50 - 3 + 4);
    EXPECT_EQ(killer.sati, 12);
    EXPECT_EQ(latecomer.hp, 100);
    EXPECT_EQ(arena.wealth(), Cost{.resentment = 15});
    EXPECT_THAT(arena.heard.views, Contains("creature 0 yellow 0.25"));
    EXPECT_THAT(arena.heard.sounds, ElementsAre(Tick_sound::battle, Tick_sound::creature_dead));
}

TEST(Fights, one_doggy_fights_at_a_time_the_first_that_is_alive_and_switched_on) {
    Arena arena;
    arena.build(Room_kind::kennel);
    arena.set_effect(Effect::d_plus_damage, 50);
    std::vector<qn_doggy>& pack = arena.world.doggies[Doggy_kind::doggy];
    pack[3].open_yn = true;
    pack[0].running_time = 30;
    qn_advanturer& hero = arena.admit(12);
    hero.atk = 11;
    arena.tick(4);
    // A doggy's hit points may end below zero, here at -4, while those of a killed creature stop
    // at 0. The hero takes 7 in all four ticks, the last included, because the doggy strikes
    // first.
    EXPECT_EQ(pack[0].hp, 20 - 4 * 6);
    EXPECT_FALSE(pack[0].live_yn || pack[0].doggy_running_yn);
    EXPECT_EQ(pack[0].running_time, 0);
    EXPECT_EQ(hero.hp, 100 - 4 * 7);
    EXPECT_EQ(hero.sati, 1);
    EXPECT_EQ(arena.world.doggy_dead, 1);
    EXPECT_EQ(arena.wealth(), Cost{.resentment = 10});
    EXPECT_THAT(arena.heard.views, Contains("doggy 0 red"));

    // The turn passes over doggy 1, which is alive but not switched on, to doggy 3. Once the hero
    // is struck down to -4 it does not hit back, so doggy 3 keeps its 14.
    arena.tick();
    EXPECT_EQ(pack[1].hp, 20);
    EXPECT_EQ(pack[3].hp, 14);
    hero.hp = 3;
    arena.tick();
    EXPECT_EQ(hero.hp, -4);
    EXPECT_EQ(pack[3].hp, 14);
}

TEST(Fights, the_doggies_leave_alone_whom_the_trap_has_killed) {
    Arena arena;
    arena.charged(Room_kind::trap_and_kennel);
    qn_advanturer& adventurer = arena.admit();
    adventurer.hp = 3;
    arena.tick();
    // The trap acts before the kennel and takes 5 from 3. A fight after it would have added a
    // battle sound.
    EXPECT_EQ(adventurer.hp, -2);
    EXPECT_THAT(arena.heard.sounds, ElementsAre(Tick_sound::trap, Tick_sound::man_dead));
}

// The share of max_hp dealt is multiplied by 100 and the opponent's level. As doubles, 11 / 20 *
// 100 comes out slightly above 55, so rounding up gives 56, while 10 / 20 * 100 is exactly 50.
TEST(Experience, is_rounded_up_from_the_product_as_doubles_give_it) {
    const struct {
        int damage, bonus, lv, gain;
    } cases[] = {{11, 0, 1, 56}, {10, 0, 1, 50}, {10, 50, 1, 75}, {10, 0, 10, 0}};
    for (const auto& each : cases) {
        Arena arena;
        qn_creature& owned = arena.hire();
        owned.lv = each.lv;
        arena.set_effect(Effect::c_exp, each.bonus);
        Tick tick(arena.world, arena.dice, arena.heard);
        get_expp(tick, 0, {.max_hp = 20, .lv = 1}, each.damage);
        EXPECT_EQ(owned.expp, each.gain);
    }
}

TEST(Experience, a_level_brings_growth_full_health_force_and_its_hints_once) {
    Arena arena;
    arena.set_effect(Effect::c_hp, 10);
    qn_creature& owned = arena.hire();
    Tick tick(arena.world, arena.dice, arena.heard);
    // A blow worth the whole max_hp yields 100 times the opponent's level, so this gives exactly
    // `expp` as long as it is a multiple of 100.
    const auto gain = [&](int expp) { get_expp(tick, 0, {.max_hp = 1, .lv = expp / 100}, 1); };
    gain(1000);
    EXPECT_EQ(owned.lv, 1);
    gain(100);
    // Full health includes the bonus of the cell: 90 and 10% more make 99, above max_hp.
    EXPECT_EQ(std::tuple(owned.lv, owned.hp, owned.max_hp, owned.atk, owned.def),
              std::tuple(2, 99, 90, 12, 11));
    EXPECT_EQ(arena.world.dungeon.dungeon_force, 2);

    // One gain brings one level, and what is left over is dropped rather than carried on.
    for (int lv = 3; lv <= 10; ++lv) {
        gain(17'100);
        EXPECT_EQ(std::pair(owned.lv, owned.expp), std::pair(lv, 0));
    }
    EXPECT_THAT(arena.heard.hints, ElementsAre(36, 43));
}

// Past normal difficulty a doggy pays a hundredth of the force, rounded up, and a creature one and
// a half times that, rounded up again. A force of 500 gives 5 and 7.5, so 8; a force of 1 gives 1
// and 1.5, so 2.
TEST(Resentment, follows_the_force_only_after_passing_and_above_normal_difficulty) {
    const struct {
        int pass_level, game_level, force, for_creature, for_doggy;
    } cases[] = {{0, 3, 500, 15, 10}, {3, 2, 500, 15, 10}, {3, 3, 500, 8, 5},
                 {3, 3, 1, 2, 1},     {3, 6, 0, 0, 0},     {3, 6, 2000, 30, 20}};
    for (const auto& each : cases) {
        Arena arena;
        arena.world.game_pass_level = each.pass_level;
        arena.world.game_level = each.game_level;
        arena.world.dungeon.dungeon_force = each.force;
        creature_drop_resource(arena.world);
        EXPECT_EQ(arena.wealth().resentment, each.for_creature);
        doggy_drop_resource(arena.world);
        EXPECT_EQ(arena.wealth().resentment, each.for_creature + each.for_doggy);
    }
}

TEST(Fights, nothing_is_seen_or_heard_of_another_floor) {
    Arena arena;
    arena.build(Room_kind::creature_and_kennel);
    const qn_creature& owned = arena.hire();
    arena.admit().atk = 1000;
    arena.world.add_floor();
    arena.world.dungeon.now_floor = 2;
    arena.tick();
    // The sum of 2 is one dead creature and one dead doggy, which proves that the fights did take
    // place unseen.
    EXPECT_EQ(owned.dead_time + arena.world.doggy_dead, 2);
    EXPECT_THAT(arena.heard.views, IsEmpty());
    EXPECT_THAT(arena.heard.sounds, IsEmpty());
}

} // namespace
} // namespace quarnel
