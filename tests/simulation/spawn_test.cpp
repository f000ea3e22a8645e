/*
 * Checks when a newcomer arrives and what it brings: class, level, item, place and announcement.
 * Most tests raise the adventurer limit, load the dice and then ask for one arrival after another,
 * with the first floor emptied in between. Loaded numbers wrap round to the size of each choice,
 * so a single number settles several choices at once. Where the range of outcomes matters, the
 * dice are left free and many arrivals are collected.
 */
#include "simulation/arena.h"

#include <set>

namespace quarnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void open_doors(Arena& arena, int force) {
    arena.world.limit_adv = 50;
    arena.world.dungeon.dungeon_force = force;
}

/// Clears the first floor, and runs a tick that may bring a newcomer.
const qn_advanturer* next_arrival(Arena& arena) {
    // The list, the floor's numbers and the slots at the entrance describe the same people, so
    // they are emptied together. The pointer returned leads into the list and is good until the
    // next call clears it; it is null when nobody came.
    World& world = arena.world;
    world.adv.adv_arr.clear();
    world.floor_people_no_arr[1].clear();
    world.cell(entrance).space_arr = all_slots_free;
    arena.tick();
    return world.adv.adv_arr.empty() ? nullptr : &world.adv.adv_arr.front();
}

TEST(Spawn, a_newcomer_is_scaled_by_the_difficulty_and_stands_at_the_entrance) {
    Arena arena;
    open_doors(arena, 0);
    arena.world.game_level = 1;
    // The next number after the greatest wraps round to 1. The first slot is taken as well, so the
    // newcomer gets slot 2.
    arena.world.adv_idd = max_adv_idd;
    arena.world.cell(entrance).space_arr[1] = false;
    arena.dice.load(0);
    arena.tick();

    qn_advanturer expected{.idd = 1,
                           .pro = 1,
                           .star = 1,
                           .hp = 16,
                           .max_hp = 16,
                           .atk = 7,
                           .def = 7,
                           .hp_adv = 3,
                           .atk_adv = 1,
                           .def_adv = 1,
                           .bone = 70,
                           .sati_point = 20,
                           .lv = 2,
                           .at = entrance,
                           .at_order = 2,
                           .escape_yn = true,
                           .max_floor = 1,
                           .route = {entrance.above(), entrance}};
    // A newcomer knows the entrance and nothing else. Its route already begins above the entrance,
    // so retracing it leads out.
    expected.know_yn_arr.start_floor(2);
    expected.know_yn_arr.mark(entrance);
    EXPECT_THAT(arena.world.adv.adv_arr, ElementsAre(expected));
    EXPECT_THAT(arena.heard.views, ElementsAre("floor 1 dot 1 on", "class 1 at 5-1/2"));
    EXPECT_THAT(arena.heard.hints, IsEmpty());
}

// A force of 29 allows one class and no items, and 30 a second class and the first items. Once the
// game is passed, all 12 classes and items of 5 stars come even at a force of 0.
TEST(Spawn, the_force_sets_the_classes_the_levels_and_the_items) {
    const struct {
        int pass_level, force, max_pro, max_lv, max_eq_star;
    } cases[] = {{0, 29, 1, 4, 0},     {0, 30, 2, 4, 1}, {0, 120, 4, 5, 1},   {0, 849, 10, 11, 4},
                 {0, 5000, 12, 13, 5}, {3, 0, 12, 4, 5}, {3, 850, 12, 12, 5}, {3, 2500, 12, 23, 5}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.force);
        Arena arena;
        open_doors(arena, each.force);
        arena.world.game_pass_level = each.pass_level;
        arena.world.creature.lv_limit = 20;
        arena.dice.unload();
        std::set<int> classes;
        std::set<int> levels;
        int max_eq_star = 0;
        // Enough free rolls for the rare outcomes to turn up. The sets count different values, so
        // a class that never came would make the count fall short.
        for (int tick = 0; tick < 4000; ++tick)
            if (const qn_advanturer* newcomer = next_arrival(arena)) {
                classes.insert(newcomer->pro);
                levels.insert(newcomer->lv);
                max_eq_star = std::max(max_eq_star, arena.world.equipment.eq_arr[newcomer->eq].star);
            }
        EXPECT_EQ(std::ssize(classes), each.max_pro);
        EXPECT_EQ(std::ssize(levels), each.max_lv);
        EXPECT_EQ(max_eq_star, each.max_eq_star);
    }
}

TEST(Spawn, only_the_stronger_half_bring_an_item_which_leaves_the_pool) {
    Arena arena;
    open_doors(arena, 70);
    // A magician at the band's level, with the sixth of the nine items on offer.
    arena.dice.load(302);
    const qn_advanturer* magician = next_arrival(arena);
    ASSERT_TRUE(magician);
    EXPECT_EQ(std::tuple(magician->pro, magician->eq, magician->sati_point), std::tuple(3, 7, 15));
    EXPECT_FALSE(arena.world.equipment.eq_stat_arr[7].adv_stock_yn);

    // Item 7 is gone, so eight are left: 404 leaves 4 when divided by 8, which picks the fifth,
    // item 6. With nine still on offer it would have picked the last.
    arena.dice.load(404);
    magician = next_arrival(arena);
    ASSERT_TRUE(magician);
    EXPECT_EQ(std::tuple(magician->eq, magician->hp, magician->max_hp), std::tuple(6, 24, 24));

    arena.dice.load(305);
    EXPECT_EQ(next_arrival(arena)->eq, 0);
}

// A roll of 7 is the highest that brings someone. With no reputation the number drawn is 4, so a
// fourth adventurer already present bars the door. One point of reputation raises it to 5, within
// the same tick, and limit_adv holds even when the reputation would allow more.
TEST(Spawn, needs_the_roll_a_free_slot_and_room_under_both_limits) {
    const struct {
        int roll, reputation, limit_adv, present;
        bool entrance_full, comes;
    } cases[] = {{7, 0, 50, 3, false, true}, {8, 0, 50, 3, false, false}, {7, 0, 50, 4, false, false},
                 {7, 1, 50, 4, false, true}, {7, 99, 4, 4, false, false}, {7, 0, 50, 0, true, false}};
    for (const auto& each : cases) {
        Arena arena;
        arena.world.limit_adv = each.limit_adv;
        arena.world.dungeon.dungeon_reputation = each.reputation;
        arena.world.cell(entrance).space_arr.entries.fill(!each.entrance_full);
        for (int count = 0; count < each.present; ++count)
            arena.admit();
        // Loaded one below the roll meant, so the 7 goes in as 6.
        arena.dice.load(each.roll - 1);
        arena.tick();
        EXPECT_EQ(std::ssize(arena.world.adv.adv_arr) > each.present, each.comes) << &each - cases;
    }
}

TEST(Spawn, a_class_is_announced_at_its_first_arrival_or_never) {
    for (const bool hints_on : {true, false}) {
        Arena arena;
        open_doors(arena, 200);
        arena.dice.load(4);
        arena.world.show_hint_yn = hints_on;
        next_arrival(arena);
        // Parentheses build a list of one or no entries of 49; braces would make the count an
        // entry of its own.
        EXPECT_EQ(arena.heard.hints, std::vector<int>(hints_on ? 1 : 0, 49));
        // The first arrival counts even while hints are off. Turning them on afterwards does not
        // bring the announcement back.
        arena.world.show_hint_yn = true;
        next_arrival(arena);
        EXPECT_THAT(arena.heard.hints, IsEmpty());
    }
}

TEST(Spawn, every_twentieth_arrival_costs_a_point_of_reputation) {
    Arena arena;
    open_doors(arena, 0);
    arena.world.dungeon.dungeon_reputation = 10;
    arena.dice.load(0);
    for (int arrival = 1; arrival <= 40; ++arrival) {
        next_arrival(arena);
        // Whole division makes the steps: 19 arrivals still leave 10, 20 leave 9 and 40 leave 8.
        EXPECT_EQ(arena.world.dungeon.dungeon_reputation, 10 - arrival / 20);
    }
}

} // namespace
} // namespace quarnel
