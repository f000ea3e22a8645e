/*
 * Checks building and demolishing rooms, and the levels and points that can be tuned afterwards.
 * Most tests begin with three floors joined by stairs and use a cell on the second, so there is a
 * floor both above and below it. Many copy the world before the step under test and compare
 * afterwards, which also catches changes in places the test doesn't name. Hints returned during
 * set-up are mostly ignored; an empty result means success.
 */
#include "actions/creatures.h"
#include "actions/items.h"
#include "actions/rich_world.h"
#include "actions/rooms.h"
#include "actions/tuning.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace quarnel {
namespace {

constexpr Place middle{2, 3, 3};

// Each down stair opens the floor beneath it. The two stand at different cells, and neither uses
// the column of the middle cell.
World three_floors() {
    World world = rich_world();
    check_area_ok(world, Room_kind::down_stair, {1, 1, 1});
    check_area_ok(world, Room_kind::down_stair, {2, 5, 5});
    return world;
}

int stock_of(const World& world, Room_kind kind) {
    return world.room.area_stat_arr[kind].num.get();
}

TEST(Rooms, building_and_demolishing_any_kind_leaves_no_trace) {
    // The force each kind adds to the dungeon, by its number; kinds that are absent must add none.
    const std::map<int, int> force_of{{4, 1},  {5, 2},  {6, 1},  {7, 1},   {8, 2},
                                      {18, 2}, {19, 4}, {48, 5}, {51, 10}, {55, 2}};
    World before = three_floors();
    // Neighbours before and after it in the lists, whose records must stay.
    check_area_ok(before, Room_kind::trap_and_kennel, {2, 1, 2});
    check_area_ok(before, Room_kind::two_fear_traps, {3, 3, 2});
    // Demolition leaves a corridor, so the cell starts as one; otherwise the dungeons couldn't
    // compare equal. The floors above and below need it too, because a two-way stair also takes
    // their cells.
    for (int floor = 1; floor <= 3; ++floor)
        check_area_ok(before, Room_kind::corridor, {floor, middle.x, middle.y});

    for (int number = 3; number <= room_kind_count; ++number) {
        SCOPED_TRACE(number);
        const Room_kind kind{number};
        const Area& area = before.room.area_arr[kind];
        World world = before;
        ASSERT_FALSE(check_area_ok(world, kind, middle));
        EXPECT_EQ(world.dungeon.dungeon_force - before.dungeon.dungeon_force,
                  force_of.contains(number) ? force_of.at(number) : 0);
        // A room's effects reach a distant cell of its own floor, but not the floor below.
        EXPECT_EQ(world.cell({2, 1, 5}).floor_effects, area.floor_effects);
        EXPECT_EQ(world.cell({3, 1, 5}).floor_effects, Effects{});
        EXPECT_EQ(stock_of(world, kind), stock_of(before, kind) - 1);
        // Equipping the room first makes demolition undo that as well, which the comparison of
        // equipment below relies on.
        if (area.setup_yn) {
            ASSERT_FALSE(check_equip(world, 1, middle));
        }

        ASSERT_FALSE(clear_area(world, middle));
        EXPECT_EQ(world.dungeon, before.dungeon);
        EXPECT_EQ(world.devices, before.devices);
        EXPECT_EQ(world.doggies, before.doggies);
        EXPECT_EQ(world.equipment, before.equipment);
        EXPECT_EQ(stock_of(world, kind), stock_of(before, kind));
        // The room goes back into stock, but the bones spent on it are not returned.
        EXPECT_EQ(world.bone_num.get(), before.bone_num.get() - area.cost.bone);
    }
}

TEST(Rooms, the_first_failing_check_refuses_and_changes_nothing) {
    struct Case {
        Hint hint;
        Room_kind kind;
        Place at;
        std::function<void(World&)> prepare = [](World&) {};
    };
    const auto build = [](Room_kind kind, Place at) {
        // The handler copies kind and place, because it runs after this call has returned.
        return [=](World& world) { check_area_ok(world, kind, at); };
    };
    // Several cases break a later rule as well, to prove the order: with no stock and no bones the
    // answer is lack_room, and with traps both above and below it is upper_room_block. The last
    // one stands on floor 3 of 3, where the stair would need a fourth.
    const Case cases[] = {
        {Hint::lack_room,
         Room_kind::up_stair,
         {1, 3, 3},
         [](World& world) {
             world.room.area_stat_arr[Room_kind::up_stair].num.set(0);
             world.bone_num.set(0);
         }},
        {Hint::only_room, Room_kind{9}, middle,
         [](World& world) {
             check_area_ok(world, Room_kind{9}, {2, 1, 4});
             // A broken room still counts as the only one allowed of its kind.
             world.cell({2, 1, 4}).room_hp = 0;
             world.bone_num.set(0);
         }},
        {Hint::need_more_resource,
         Room_kind::up_stair,
         {1, 3, 3},
         [](World& world) { world.bone_num.set(0); }},
        {Hint::only_one_exit, Room_kind::two_way_stair, {1, 3, 3}},
        {Hint::upper_room_block, Room_kind::two_way_stair, middle,
         [](World& world) {
             check_area_ok(world, Room_kind::trap, middle.above());
             check_area_ok(world, Room_kind::trap, middle.below());
         }},
        {Hint::lower_room_block, Room_kind::two_way_stair, middle, build(Room_kind::trap, middle.below())},
        {Hint::limit_floor,
         Room_kind::two_way_stair,
         {3, 3, 3},
         [](World& world) { world.dungeon.limit_floor = 3; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(number_of(test.hint));
        World world = three_floors();
        test.prepare(world);
        // The copy is taken after the set-up, so the comparison covers the refused call alone.
        const World before = world;
        EXPECT_EQ(check_area_ok(world, test.kind, test.at), test.hint);
        EXPECT_TRUE(world == before);
    }
}

TEST(Rooms, the_entrance_stays) {
    World world;
    EXPECT_EQ(clear_area(world, entrance), Hint::enter_room);
    EXPECT_TRUE(world == World{});
}

TEST(Rooms, any_end_of_a_two_way_stair_takes_all_three_and_returns_only_the_stair) {
    // The stair is built on floor 3, and its ends are on 2 and 4.
    for (const int floor : {2, 3, 4}) {
        World world = three_floors();
        const World before = world;
        ASSERT_FALSE(check_area_ok(world, Room_kind::two_way_stair, {3, 3, 3}));
        ASSERT_EQ(world.dungeon.max_floor, 4);
        EXPECT_EQ(world.cell({2, 3, 3}).area_sort, Room_kind::down_stair);
        EXPECT_EQ(world.cell({4, 3, 3}).area_sort, Room_kind::up_stair);

        ASSERT_FALSE(clear_area(world, {floor, 3, 3}));
        for (const int cleared : {2, 3, 4})
            EXPECT_EQ(world.cell({cleared, 3, 3}).area_sort, Room_kind::corridor);
        // The up and down stairs at the ends never came out of stock, so demolition must not add
        // them to it.
        for (const Room_kind kind : {Room_kind::up_stair, Room_kind::down_stair, Room_kind::two_way_stair})
            EXPECT_EQ(stock_of(world, kind), stock_of(before, kind));
        // The floor that the stair opened stays when the stair is gone.
        EXPECT_EQ(world.dungeon.max_floor, 4);
    }
}

TEST(Rooms, a_broken_room_does_not_lose_its_effects_twice) {
    World world = three_floors();
    check_area_ok(world, Room_kind{12}, middle);
    world.cell(middle).room_hp = 0;
    // This puts the room in its broken state by hand: no health, and its effects already off the
    // floor. Were clear_area to take them off again, the floor's effects would no longer equal an
    // empty set.
    world.set_dungeon_area_data(Op::remove, middle.floor, Room_kind{12});
    clear_area(world, middle);
    EXPECT_EQ(world.cell(middle).floor_effects, Effects{});
}

TEST(Rooms, creatures_keep_their_points_of_health_through_building_and_demolition) {
    World world = three_floors();
    check_area_ok(world, Room_kind::creature, middle);
    check_creature_detail_ok(world, 1);
    check_creature_area(world, 0, {middle, 1});
    qn_creature& owned = world.creature.creature_arr[0];
    owned.max_hp = owned.hp = 100;

    check_area_ok(world, Room_kind{12}, {2, 1, 4});
    // The new room raises the full health from 100 to 110, but the creature's own 100 points stay
    // as they are.
    EXPECT_EQ(std::pair(owned.hp, world.full_hp(owned)), std::pair(100, 110));
    owned.hp = 110;
    // Demolishing the creature's room takes it off the floor and so out of reach of the bonus. Its
    // 110 points are kept even though they now exceed the full 100.
    clear_area(world, middle);
    EXPECT_EQ(std::pair(owned.hp, world.full_hp(owned)), std::pair(110, 100));
    EXPECT_EQ(owned.at, nowhere);
    EXPECT_EQ(world.dungeon.dungeon_force, 0);
}

TEST(Tuning, trap_levels_stop_at_both_ends_and_their_force_goes_with_the_room) {
    World world = three_floors();
    check_area_ok(world, Room_kind::two_deadly_traps, middle);
    // This refers to a device that clear_area removes along with the room, so it must not be used
    // after that call.
    Device& second = *devices_at(world, Device_kind::deadly_trap, middle).at(1);
    EXPECT_FALSE(change_trap_lv(world, Device_kind::deadly_trap, second, Op::remove));
    // The loop has no body: the call itself raises the level and returns false once it can go no
    // higher.
    while (change_trap_lv(world, Device_kind::deadly_trap, second, Op::add)) {
    }
    EXPECT_EQ(second.lv, 10);
    EXPECT_EQ(world.dungeon.dungeon_force, 22);
    clear_area(world, middle);
    EXPECT_EQ(world.dungeon.dungeon_force, 0);
}

// Points move between attack and defence, each keeps at least 1, and the sum stays the same. From
// 15 and 5, a shift of 5 stops at 19 and 1; from 19 and 1, a shift of 1 moves nothing and returns
// false.
TEST(Tuning, a_doggy_keeps_a_point_of_each) {
    const struct {
        int atk, def, points, new_atk;
    } cases[] = {{15, 5, 5, 19},  {4, 16, -5, 1}, {19, 1, 1, 19},
                 {19, 1, -5, 14}, {1, 19, -1, 1}, {35, 5, 5, 39}};
    for (const auto& test : cases) {
        qn_doggy doggy{.atk = test.atk, .def = test.def};
        EXPECT_EQ(shift_doggy_points(doggy, test.points), test.new_atk != test.atk);
        EXPECT_EQ(doggy.atk, test.new_atk);
        EXPECT_EQ(doggy.atk + doggy.def, test.atk + test.def);
    }
}

} // namespace
} // namespace quarnel
