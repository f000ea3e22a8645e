/*
 * Checks the rules for owned creatures: buying, reviving, placing, deleting, joining two into one,
 * and giving a boss title. Each test starts from a rich world, so that only what it sets itself
 * can run short, and puts its creatures straight into the list. The calls under test name
 * creatures by their index there, so the order of the kinds passed in matters.
 */
#include "actions/bosses.h"
#include "actions/creatures.h"
#include "actions/rich_world.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using testing::ElementsAre;

// Adding creatures directly pays no price and takes nothing from stock, so each base kind still
// stands at 20.
World world_with(std::initializer_list<int> kinds) {
    World world = rich_world();
    for (const int kind : kinds)
        world.creature.creature_arr.push_back(world.creature.get_creature_value(kind));
    return world;
}

TEST(Creatures, creation_checks_price_then_stock_then_space) {
    World world = world_with({1});
    // Price, stock and space all fail at first, so the hint shows which one is checked first. Each
    // later step mends just one of them.
    world.soul_num.set(199);
    world.creature.creature_base_stat_arr[1].num.set(0);
    world.creature.limit_creature = 1;
    EXPECT_EQ(check_creature_detail_ok(world, 1), Hint::need_more_resource);
    world.soul_num.set(200);
    EXPECT_EQ(check_creature_detail_ok(world, 1), Hint::lack_creature);
    world.creature.creature_base_stat_arr[1].num.set(1);
    EXPECT_EQ(check_creature_detail_ok(world, 1), Hint::need_creature_space);
    // The shop's extra place adds to the ordinary limit: 1 and 1 make room for the second
    // creature.
    world.creature.limit_creature_shop = 1;
    EXPECT_FALSE(check_creature_detail_ok(world, 1));
    // The 200 souls are all still there for the purchase that succeeds, so the refusals took
    // nothing.
    EXPECT_EQ(world.soul_num.get(), 0);
    EXPECT_EQ(world.creature.creature_arr.size(), 2U);
}

TEST(Creatures, revival_costs_half_the_price_for_each_level) {
    World world = world_with({1});
    qn_creature& dead = world.creature.creature_arr[0];
    dead.lv = 3;
    dead.hp = 0;
    // At level 3 the price is 75 bones, 25 a level, and 300 souls, 100 a level; 74 bones are one
    // short.
    world.bone_num.set(74);
    EXPECT_EQ(creature_revive(world, 0), Hint::need_more_resource);
    EXPECT_FALSE(dead.alive());
    world.bone_num.set(75);
    EXPECT_FALSE(creature_revive(world, 0));
    EXPECT_EQ(dead.hp, dead.max_hp);
    EXPECT_EQ(world.soul_num.get(), 1'000'000 - 300);
}

TEST(Creatures, placing_evicts_the_holder_and_keeps_the_fraction_of_health) {
    World world = world_with({1, 15});
    const Creature_slot slot{{1, 3, 3}, 1};
    world.cell(slot.at).floor_effects[Effect::c_hp] = 100;
    qn_creature& first = world.creature.creature_arr[0];
    first.max_hp = 80;
    first.hp = 40;
    check_creature_area(world, 0, slot);
    // Placing it again in its own slot must not apply the bonus twice. With 100 percent more
    // health, 40 of 80 becomes 80 of 160, and it stays 80.
    check_creature_area(world, 0, slot);
    EXPECT_EQ(first.hp, 80);
    EXPECT_EQ(world.dungeon.dungeon_force, 1);

    check_creature_area(world, 1, slot);
    EXPECT_FALSE(first.placed());
    EXPECT_EQ(first.hp, 40);
    EXPECT_EQ(world.dungeon.dungeon_force, 4);
}

// A joined kind breaks down all the way: 19 comes from 3 and 6, which come from 1 and 2 and from 4
// and 5.
TEST(Creatures, deletion_returns_the_base_kinds) {
    const std::pair<int, std::vector<int>> cases[] = {{1, {1}}, {3, {1, 2}}, {19, {1, 2, 4, 5}}};
    for (const auto& [kind, expected] : cases) {
        World world = world_with({kind});
        del_creature_ok(world, 0);
        std::vector<int> returned;
        // Stock starts at 20, so the surplus tells how many of a base kind came back, and each is
        // listed that many times.
        for (int base = 1; base <= creature_kind_count; ++base)
            returned.insert(returned.end(), world.creature.creature_base_stat_arr[base].num.get() - 20, base);
        EXPECT_EQ(returned, expected);
    }
}

TEST(Creatures, all_twelve_couples_synthesise_in_either_order) {
    // Each row holds two parents and their result. The last four rows join results of earlier
    // rows.
    constexpr int couples[][3] = {{1, 2, 3},    {4, 5, 6},    {7, 8, 9},    {10, 11, 12},
                                  {13, 14, 15}, {16, 17, 18}, {22, 23, 24}, {25, 26, 27},
                                  {3, 6, 19},   {9, 12, 20},  {15, 18, 21}, {24, 27, 28}};
    for (const auto& couple : couples) {
        // The parents stand at 0 and 2 with a bystander between them, so removing them in either
        // order must leave the right creature behind.
        for (const int first : {0, 2}) {
            World world = world_with({couple[0], 28, couple[1]});
            std::vector<qn_creature>& all = world.creature.creature_arr;
            const int second = 2 - first;
            all[first].lv = all[1].lv = 10;
            all[second].lv = 9;
            EXPECT_FALSE(can_synthesise(all[second], &all[first]));
            all[second].lv = 10;
            EXPECT_TRUE(can_synthesise(all[first], nullptr) && can_synthesise(all[second], &all[first]));
            // Kind 28 is a parent in no row, so level 10 doesn't help it, and a creature can't be
            // paired with itself.
            EXPECT_FALSE(can_synthesise(all[1], nullptr) || can_synthesise(all[first], &all[first]));

            // Placing one parent first shows that its force leaves the dungeon when it is used up.
            check_creature_area(world, 0, {{1, 3, 3}, 1});
            synthesis_ok(world, first, second);
            ASSERT_EQ(all.size(), 2U);
            EXPECT_EQ(all[0].sortt, 28);
            EXPECT_EQ(all[1], world.creature.get_creature_value(couple[2]));
            EXPECT_EQ(world.dungeon.dungeon_force, 0);
        }
    }
}

TEST(Bosses, a_title_multiplies_and_its_loss_divides_by_more) {
    const struct {
        int slot;
        std::array<int, 3> promoted, demoted;
    } cases[] = {{1, {14, 26, 160}, {4, 7, 40}}, {3, {10, 17, 80}, {5, 9, 40}}};
    for (const auto& test : cases) {
        World world = world_with({1, 2});
        qn_creature& owned = world.creature.creature_arr[0];
        owned.atk = 7;
        owned.def = 13;
        owned.max_hp = 80;
        owned.hp = 40;
        check_creature_promotion(world, 0, {test.slot});
        EXPECT_EQ((std::array{owned.atk, owned.def, owned.hp}), test.promoted);
        // Giving the same slot to the second creature takes the title from the first. In slot 1
        // its attack goes from 7 to 14 and then to 4, below where it began.
        check_creature_promotion(world, 1, {test.slot});
        EXPECT_EQ((std::array{owned.atk, owned.def, owned.hp}), test.demoted);
        EXPECT_THAT((std::array{owned.boss, world.creature.creature_arr[1].boss}),
                    ElementsAre(no_boss, test.slot));
    }
}

} // namespace
} // namespace quarnel
