/*
 * Checks what a new world holds and what init_vars keeps, resets or grants when a game is
 * restarted. Most restart tests change a world, restart it and compare it with a fresh one or with
 * fixed totals. What is kept depends on whether game_pass_level has reached first_pass_level, and
 * the resources granted depend on the game_level at the time of the call.
 */
#include "model/example_save.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Units = std::vector<std::pair<int, int>>;

/// Each unlocked kind with its units in stock.
template <typename Stocks>
Units unlocked(const Stocks& stocks) {
    // Kinds count from 1 up to and including count(), so element 0 is skipped. Locked kinds are
    // left out even when they hold units.
    Units units;
    for (int kind = 1; kind <= stocks.count(); ++kind)
        if (stocks[kind].can_use)
            units.emplace_back(kind, stocks[kind].num.get());
    return units;
}

// The order is bones, souls, resentment, devilcoins; the expected lists below rely on it.
std::vector<int> wealth(const World& world) {
    return {world.bone_num.get(), world.soul_num.get(), world.resentment_num.get(),
            world.devilcoin_num.get()};
}

/// A game four milestones in, with purchases made.
World played_game() {
    World world = example_world();
    world.devilcoin_num.set(120);
    world.dungeon.limit_floor_shop = 5;
    world.creature.limit_creature_shop = 30;
    // Clearing the example's own purchases leaves just 3 rooms of kind 21 and 6 creatures of kind
    // 7 as bought, which the tests can then name exactly.
    for (Stock& stock : world.room.area_stat_arr)
        stock.shop_num.set(0);
    for (Stock& stock : world.creature.creature_base_stat_arr)
        stock.shop_num.set(0);
    world.room.area_stat_arr[21].buy(3);
    world.creature.creature_base_stat_arr[7].buy(6);
    return world;
}

TEST(New_game, starts_with_the_starter_stock_and_one_floor) {
    const World world;
    EXPECT_THAT(wealth(world), ElementsAre(7000, 5000, 100, 50));
    EXPECT_EQ(world.banked_time.clock_text(), "0:02:00");
    EXPECT_EQ(unlocked(world.room.area_stat_arr), (Units{{1, 200},
                                                         {2, 200},
                                                         {3, 50},
                                                         {4, 50},
                                                         {6, 50},
                                                         {19, 3},
                                                         {20, 3},
                                                         {25, 3},
                                                         {26, 3},
                                                         {27, 3},
                                                         {39, 50},
                                                         {40, 50},
                                                         {49, 50},
                                                         {50, 3}}));
    EXPECT_EQ(unlocked(world.creature.creature_base_stat_arr), (Units{{1, 50}, {2, 50}, {16, 3}, {17, 3}}));

    EXPECT_EQ(world.cell(entrance.above()).area_sort, Room_kind::down_stair);
    // The entrance is told apart before the ground is compared, since it holds a stair whatever
    // its row. Elsewhere, y = 3 is still corridor and y = 4 is rock.
    for (const Place at : places_on(1)) {
        const Room_kind ground = at.y <= 3 ? Room_kind::corridor : Room_kind::rock;
        EXPECT_EQ(world.cell(at).area_sort, at == entrance ? Room_kind::up_stair : ground);
    }
}

TEST(Restart, before_passing_keeps_only_what_was_bought_or_seen) {
    World world = played_game();
    world.init_vars({}, true);

    // Built from a fresh world plus what should survive: the two purchases, their cleared
    // first_time flags and both shop limits. The other parts compared must equal those of a new
    // game.
    World expected;
    expected.room.area_stat_arr[21].buy(3);
    expected.room.area_stat_arr[21].first_time = false;
    expected.creature.creature_base_stat_arr[7].buy(6);
    expected.creature.creature_base_stat_arr[7].first_time = false;
    expected.dungeon.limit_floor_shop = 5;
    expected.creature.limit_creature_shop = 30;
    EXPECT_EQ(world.room, expected.room);
    EXPECT_EQ(world.creature, expected.creature);
    EXPECT_EQ(world.dungeon, expected.dungeon);
    EXPECT_EQ(world.equipment, expected.equipment);
    EXPECT_EQ(world.adv, expected.adv);
    EXPECT_EQ(world.devices, expected.devices);
    EXPECT_EQ(world.doggies, expected.doggies);
    EXPECT_EQ(world.unlock_event_arr, expected.unlock_event_arr);
    EXPECT_THAT(world.floor_people_no_arr, ElementsAre(IsEmpty(), IsEmpty()));

    // Only the devilcoins keep the 120 set in played_game; the other three are back at their
    // starting amounts.
    EXPECT_THAT(wealth(world), ElementsAre(7000, 5000, 100, 120));
    EXPECT_EQ(world.limit_adv, 30);
    EXPECT_EQ(world.adv_idd, 32);
    // The kill count is the example's own 23, carried through the restart.
    EXPECT_EQ(world.adv_kills, 23);
    EXPECT_TRUE(world.show_hint_yn);
    EXPECT_FALSE(world.first_time(Sp_event::main_screen));
}

TEST(Restart, after_passing_keeps_what_was_earned_and_grants_the_same_each_time) {
    World world = played_game();
    world.game_pass_level = first_pass_level;
    world.upgrade_event_arr[1] = 1;
    world.room.area_stat_arr[Room_kind::corridor].num += 50; // a floor pack
    world.init_vars({}, true);
    // Restarting twice shows that grants are worked out anew: if they were added to what the first
    // restart left, the totals below would come out too high.
    world.init_vars({}, true);

    EXPECT_THAT(
        unlocked(world.room.area_stat_arr),
        testing::IsSupersetOf(Units{{1, 240}, {9, 40}, {19, 3}, {21, 3}, {55, 60}, {56, 20}, {61, 10}}));
    EXPECT_THAT(unlocked(world.creature.creature_base_stat_arr),
                testing::IsSupersetOf(Units{{1, 90}, {7, 6}, {16, 3}, {22, 10}, {26, 10}}));
    // The second terms, 5 and 30, are the shop limits set in played_game, which add to the limits
    // reached by other means.
    EXPECT_EQ(world.dungeon.deepest_allowed(), 14 + 5);
    EXPECT_EQ(world.creature.capacity(), 24 + 30);
    // The milestone stays reached, while the upgrade event set to 1 above is cleared.
    EXPECT_EQ(world.unlock_event_arr[4], 1);
    EXPECT_EQ(world.upgrade_event_arr[1], 0);
}

TEST(Restart, takes_its_resources_and_level_cap_from_the_difficulty_being_left) {
    const struct {
        int game_level, bones, lv_limit;
    } cases[] = {{1, 7000, 20}, {3, 7000, 20}, {4, 21000, 30}, {5, 42000, 60}, {6, 105000, 90}};
    // Levels 1 and 3 give the 7000 bones of a new game; 4, 5 and 6 give 3, 6 and 15 times as many.
    // The level must be set before the restart, which reads it.
    for (const auto& each : cases) {
        World world;
        world.game_pass_level = first_pass_level;
        world.game_level = each.game_level;
        world.init_vars({}, true);
        EXPECT_EQ(world.bone_num.get(), each.bones);
        EXPECT_EQ(world.creature.lv_limit, each.lv_limit);
    }
}

TEST(Restart, tops_the_bank_up_to_two_minutes) {
    // A fresh bank holds two minutes. One second less is filled up to 0:02:00 again, while 30 more
    // stay as 0:02:30, and 58 * 60 = 3480 more make 3600 seconds, or 1:00:00.
    for (const auto& [change, clock] : {std::pair{-1, "0:02:00"}, {30, "0:02:30"}, {58 * 60, "1:00:00"}}) {
        World world;
        world.banked_time.refresh_acc_time(0, 0, change);
        world.init_vars({}, true);
        EXPECT_EQ(world.banked_time.clock_text(), clock);
    }
}

} // namespace
} // namespace quarnel
