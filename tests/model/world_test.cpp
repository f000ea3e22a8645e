/*
 * Checks the world's bookkeeping: prices, floor and item effects, reputation, hit points and the
 * lists of adventurers. Several tests copy a fresh world, change the other one, undo the change
 * and compare the two whole, so that a trace left in a field nobody thought of fails as well. Each
 * test builds its own world, so none depends on another.
 */
#include "model/example_save.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

constexpr Place room{1, 2, 3};

TEST(World, a_price_is_paid_whole_or_not_at_all) {
    World world;
    const World before = world;
    // The bone alone could be paid; only the resentment is short, by one. Taking the bone before
    // checking the rest would show in the comparison with the copy.
    EXPECT_FALSE(world.try_pay({.bone = 1, .resentment = 101}));
    EXPECT_EQ(world, before);
    EXPECT_TRUE(world.try_pay({.bone = 1, .resentment = 100}));
    EXPECT_EQ(world.bone_num.get(), 6999);
    EXPECT_EQ(world.resentment_num.get(), 0);
}

TEST(World, floor_effects_cover_one_floor_and_come_off_again) {
    World world;
    world.add_floor();
    const World before = world;
    // Only floor 1 is taken off again below, yet the world must then equal its copy, so the calls
    // for 0 and 3 may leave nothing behind.
    for (const int floor : {0, 1, 3})
        world.set_dungeon_area_data(Op::add, floor, Room_kind{14});

    for (const Place at : places_on(1))
        EXPECT_EQ(world.cell(at).sum(Effect::c_hp), 10);
    EXPECT_EQ(world.dungeon.dungeon_arr[0], before.dungeon.dungeon_arr[0]);
    EXPECT_EQ(world.dungeon.dungeon_arr[2], before.dungeon.dungeon_arr[2]);
    world.set_dungeon_area_data(Op::remove, 1, Room_kind{14});
    EXPECT_EQ(world, before);
}

TEST(World, an_item_leaves_its_cell_with_its_effects_and_reputation) {
    constexpr int item = 20;
    World world;
    World expected = world;
    // The one trace that may stay: removal takes back the current reputation, but not the highest
    // ever reached.
    expected.highest_reputation = 30;

    // Placing an item by hand takes four steps: the cell, the item's own position, its effects and
    // its reputation. The single removal below has to undo them all.
    world.cell(room).eq = item;
    world.equipment.eq_stat_arr[item].at = room;
    world.set_dungeon_area_data(Op::add, room, item);
    world.dungeon_reputation_count(Op::add, Reputation_kind::item, item);
    EXPECT_EQ(world.cell(room).sum(Effect::c_atk), 2);

    world.remove_area_eq(room);
    EXPECT_EQ(world, expected);
}

TEST(World, decay_never_takes_what_the_items_give) {
    World world;
    world.dungeon_reputation_count(Op::add, Reputation_kind::item, 1);
    world.dungeon_reputation_count(Op::add, Reputation_kind::adventurer, 25);
    EXPECT_EQ(world.dungeon.dungeon_reputation, 13);
    // The item accounts for 10 of the 13, so however often decay runs, only the other 3 can go.
    for (int decay = 0; decay < 5; ++decay)
        world.dungeon_reputation_count(Op::remove, Reputation_kind::decay);
    EXPECT_EQ(world.dungeon.dungeon_reputation, 10);
    EXPECT_EQ(world.highest_reputation, 13);
}

TEST(World, the_force_of_a_played_game_is_the_sum_of_what_is_placed) {
    World world = example_world();
    world.recount_force();
    EXPECT_EQ(world.dungeon.dungeon_force, 130);
}

TEST(World, a_cell_shortens_and_cheapens_recharges) {
    qn_dungeon cell;
    cell.floor_effects[Effect::t_restore] = 10;
    cell.area_effects[Effect::t_resource] = 15;
    cell.area_effects[Effect::d_restore] = cell.area_effects[Effect::d_resource] = 15;
    EXPECT_EQ(cell.restore_time(Device_kind::herb), 22);
    EXPECT_EQ(cell.restore_cost(Device_kind::trap, 3), Cost{.bone = 127});
    EXPECT_EQ(cell.restore_time(Doggy_kind::doggy), 25);
    EXPECT_EQ(cell.restore_cost(Doggy_kind::doggy), (Cost{.bone = 8, .soul = 34}));
}

TEST(World, hit_points_keep_their_fraction_of_full) {
    // Hit points scale with the full value. With a full value of 100, 60 becomes 75 in a room that
    // raises it to 125, and 80 becomes 320 when 300 are added. In the last case 1 of 400 would
    // scale to a quarter point, which is held at 1.
    const struct {
        int hp, add_hp_before, add_hp_after;
        Place to;
        int expected;
    } cases[] = {
        {60, 0, 0, room, 75},
        {80, 0, 300, nowhere, 320},
        {0, 0, 300, room, 0},    // the dead stay dead
        {1, 300, 0, nowhere, 1}, // and the living alive
    };
    World world;
    world.cell(room).area_effects[Effect::c_hp] = 25;
    for (const auto& each : cases) {
        qn_creature owned = world.creature.get_creature_value(1);
        owned.hp = each.hp;
        owned.add_hp = each.add_hp_before;
        // Both changes happen inside the callback, because the rate has to be taken before them
        // and applied after.
        world.keeping_hp_rate(owned, [&] {
            owned.at = each.to;
            owned.add_hp = each.add_hp_after;
        });
        EXPECT_EQ(owned.hp, each.expected);
    }
}

TEST(World, a_floor_lists_its_adventurers_in_order_of_arrival) {
    World world;
    for (const int idd : {5, 6, 7})
        world.refresh_floor_people(Op::add, {.idd = idd, .at = entrance});
    // Removing 6 closes the gap without reordering the rest; 9 never arrived, so its removal
    // changes nothing.
    for (const int idd : {6, 9})
        world.refresh_floor_people(Op::remove, {.idd = idd, .at = entrance});
    EXPECT_THAT(world.floor_people_no_arr[1], testing::ElementsAre(5, 7));
}

} // namespace
} // namespace quarnel
