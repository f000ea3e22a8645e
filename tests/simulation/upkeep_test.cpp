/*
 * Checks the slow work between fights: creatures healing and returning, devices recharging and
 * doggies coming back. The resources are mostly set to the exact price, so a charge that is too
 * low leaves a rest and one that is too high never goes through. Waiting times are tried on both
 * sides of their last tick. A creature waits first and pays at the end, while a device pays first
 * and then charges.
 */
#include "simulation/arena.h"

namespace quarnel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The bonus is a percentage of max_hp, rounded up: 2% of 80 is 1.6, so 2, and 2% of 132 is 2.64,
// so 3. Healing also cuts back what lies above the maximum, so 95 of 80 becomes 80. The count
// starts again after 20 ticks even if nothing was healed.
TEST(Upkeep, creatures_heal_every_20_ticks_in_reserve_or_with_a_recover_bonus) {
    const struct {
        Place at;
        int recover, max_hp, hp, healed_to;
    } cases[] = {{nowhere, 0, 80, 10, 13}, {nowhere, 0, 132, 10, 15}, {nowhere, 0, 80, 95, 80},
                 {pit, 2, 80, 10, 12},     {pit, 2, 132, 10, 13},     {pit, 0, 80, 10, 10}};
    for (const auto& each : cases) {
        Arena arena;
        arena.set_effect(Effect::c_recover, each.recover);
        qn_creature& owned = arena.hire(each.at);
        owned.max_hp = each.max_hp;
        owned.hp = each.hp;
        arena.tick(19);
        EXPECT_EQ(owned.hp, each.hp);
        arena.tick();
        EXPECT_EQ(owned.hp, each.healed_to);
        EXPECT_EQ(owned.running_time, 0);
    }
}

TEST(Upkeep, a_fallen_creature_needs_its_wait_and_its_whole_price) {
    Arena arena;
    qn_creature& boss = arena.hire();
    boss.add_hp = 300;
    boss.hp = 0;
    boss.running_time = 7;
    arena.set_wealth({.bone = 50, .soul = 199});
    arena.tick(28);
    // The 7 ticks already run and 28 more make 35 of 36, shown as 0.97.
    EXPECT_THAT(arena.heard.views, ElementsAre("creature 0 yellow 0.97"));
    arena.tick();
    EXPECT_THAT(arena.heard.views, IsEmpty());
    // The wait is over but one soul is missing. Nothing is taken in part, so the 50 bones stay
    // until the whole price is there.
    EXPECT_EQ(arena.wealth(), (Cost{.bone = 50, .soul = 199}));

    arena.world.soul_num += 1;
    arena.tick();
    EXPECT_EQ(boss.hp, 320);
    EXPECT_EQ(boss.running_time, 0);
    EXPECT_EQ(arena.wealth(), Cost{});
    EXPECT_THAT(arena.heard.views, Contains("creature 0 green 1.00"));
}

TEST(Upkeep, a_spent_device_is_paid_for_once_and_charges_from_that_tick) {
    const struct {
        Room_kind room;
        int lv, restore, resource, ticks;
        Cost price;
    } cases[] = {
        {Room_kind::trap, 3, 20, 15, 24, {.bone = 127}},
        {Room_kind::deadly_trap, 3, 0, 15, 30, {.bone = 510}},
        {Room_kind::fear_trap, 1, 15, 0, 51, {.resentment = 20}},
        {Room_kind::teleport_trap, 1, 25, 0, 45, {.resentment = 15}},
        {Room_kind::bless_spring, 1, 0, 0, 60, {.resentment = 20}},
        {Room_kind::herb, 1, 10, 15, 22, {.bone = 68}},
        {Room_kind::melody, 1, 0, 0, 25, {.resentment = 20}},
        {Room_kind::star_light, 1, 15, 0, 34, {.resentment = 10}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(number_of(each.room));
        Arena arena;
        Device& device = arena.charged(each.room)[0];
        device = {.at = pit, .lv = each.lv, .running_yn = false};
        arena.set_effect(Effect::t_restore, each.restore);
        arena.set_effect(Effect::t_resource, each.resource);
        // Three ticks without resources leave the count at 0: an unpaid device does not charge.
        arena.tick(3);
        EXPECT_EQ(device.running_time, 0);

        arena.set_wealth(each.price);
        arena.tick(each.ticks);
        EXPECT_THAT(arena.heard.views, Contains("device 0 1.00"));
        arena.tick();
        // The view was full one tick earlier, and the count stays at that figure instead of
        // running on.
        EXPECT_EQ(device.running_time, each.ticks);
        EXPECT_EQ(arena.wealth(), Cost{});
    }
}

TEST(Upkeep, short_resources_go_to_creatures_first_and_pass_over_what_is_too_dear) {
    Arena arena;
    arena.build(Room_kind::herb, {1, 1, 5});
    arena.build(Room_kind::deadly_trap, {1, 2, 5});
    arena.build(Room_kind::kennel, {1, 3, 5});
    Device& herb = arena.world.devices[Device_kind::herb][0];
    Device& deadly_trap = arena.world.devices[Device_kind::deadly_trap][0];
    qn_doggy& doggy = arena.world.doggies[Doggy_kind::doggy][0];
    herb.running_yn = deadly_trap.running_yn = doggy.doggy_running_yn = doggy.live_yn = false;
    qn_creature& owned = arena.hire(nowhere);
    owned.hp = 0;
    owned.running_time = 36;

    // The creature takes 50 bones and all 200 souls. The 160 bones left are too few for the deadly
    // trap, which is passed over, but enough for the herb. The doggy needs souls as well and goes
    // without.
    arena.set_wealth({.bone = 210, .soul = 200});
    arena.tick();
    EXPECT_TRUE(owned.alive());
    EXPECT_FALSE(deadly_trap.running_yn);
    EXPECT_TRUE(herb.running_yn);
    EXPECT_FALSE(doggy.doggy_running_yn);
}

TEST(Upkeep, a_doggy_comes_back_after_its_price_and_its_wait_even_if_switched_off) {
    const struct {
        Room_kind room;
        Doggy_kind kind;
        int index, restore, resource, ticks, hp;
        Cost price;
        std::vector<std::string> views;
    } cases[] = {
        {Room_kind::kennel, Doggy_kind::doggy, 0, 15, 15, 25, 20, {8, 34}, {"doggy 0 green", "save"}},
        {Room_kind::strong_kennel, Doggy_kind::doggy_2, 1, 10, 0, 40, 40, {15, 60}, {"save"}},
    };
    for (const auto& each : cases) {
        Arena arena;
        arena.build(each.room);
        arena.set_effect(Effect::d_restore, each.restore);
        arena.set_effect(Effect::d_resource, each.resource);
        qn_doggy& doggy = arena.world.doggies[each.kind][each.index];
        // The return sets full hit points rather than adding them to the -3 left from the last
        // fight.
        doggy.hp = -3;
        doggy.live_yn = doggy.doggy_running_yn = false;
        arena.set_wealth(each.price);
        arena.tick(each.ticks - 1);
        EXPECT_FALSE(doggy.live_yn);
        arena.tick();
        EXPECT_TRUE(doggy.live_yn);
        EXPECT_EQ(doggy.hp, each.hp);
        EXPECT_EQ(arena.wealth(), Cost{});
        EXPECT_EQ(arena.heard.views, each.views);
    }
}

} // namespace
} // namespace quarnel
