/*
 * Checks what trap and recovery devices do to the adventurers they meet, and when they fire. Most
 * cases start with devices already charged, so a single tick shows the whole effect; the last one
 * charges a trap from nothing to test the timing. Results depend on the device's level, the cell's
 * effects, and the adventurer's class and item.
 */
#include "simulation/arena.h"
#include "simulation/device_rooms.h"

namespace quarnel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum Adv_state;

// The expected figures fit 5 points a level for a trap and 8 for a deadly one, with the cell's
// bonus as a percentage: 3 × 5 = 15, plus 10% is 16.5, rounded to 17; 2 × 8 = 16, plus 25% is 20.
// Item 26 lowers 5 to 4.
TEST(Device_rooms, a_trap_hurts_by_its_level_its_cell_and_the_item) {
    const struct {
        Room_kind room;
        int lv, plus_damage, item, damage;
    } cases[] = {{Room_kind::trap, 1, 0, 0, 5},
                 {Room_kind::trap, 3, 10, 0, 17},
                 {Room_kind::trap, 1, 0, 26, 4},
                 {Room_kind::deadly_trap, 10, 0, 0, 80},
                 {Room_kind::deadly_trap, 2, 25, 0, 20}};
    for (const auto& each : cases) {
        Arena arena;
        arena.charged(each.room)[0].lv = each.lv;
        arena.set_effect(Effect::t_plus_damage, each.plus_damage);
        qn_advanturer& adventurer = arena.admit();
        adventurer.eq = each.item;
        arena.tick();
        EXPECT_EQ(adventurer.hp, 100 - each.damage);
    }
}

// The five values a device may change, gathered so that one comparison also catches a change in a
// value that should have stayed put.
struct Condition {
    Adv_state stat;
    int hp, sati, atk, def;

    bool operator==(const Condition&) const = default;
};

TEST(Device_rooms, each_device_is_spent_on_whoever_it_meets_with_an_effect_by_class) {
    using enum Room_kind;
    constexpr Condition usual{exploring, 10, 0, 20, 11};
    // Evading leaves everything alone except satisfaction, which rises by 6.
    constexpr Condition evaded{exploring, 10, 6, 20, 11};
    // Fear leaves 70% of attack and defence: 20 becomes 14, and 11 becomes 7.7, rounded to 8. The
    // rows below show that it does not add up when repeated, and that the blessed spring undoes
    // it.
    constexpr Condition afraid{feared, 10, 0, 14, 8};
    constexpr int most = most_adv_points;
    const struct {
        Room_kind room;
        Tick_sound sound;
        int pro, item;
        Condition before, after;
    } cases[] = {
        {trap, Tick_sound::trap, 5, 0, usual, evaded},
        {fear_trap, Tick_sound::magic_trap, 10, 0, usual, evaded},
        {teleport_trap, Tick_sound::teleport, 5, 0, usual, evaded},
        {teleport_trap, Tick_sound::teleport, 6, 0, usual, {fled, 10, 0, 20, 11}},
        {fear_trap, Tick_sound::magic_trap, 6, 0, usual, usual},
        {fear_trap, Tick_sound::magic_trap, 11, 0, usual, usual},
        {fear_trap, Tick_sound::magic_trap, 2, 0, usual, afraid},
        {fear_trap, Tick_sound::magic_trap, 2, 6, usual, {feared, 10, 0, 15, 8}},
        {fear_trap, Tick_sound::magic_trap, 2, 0, afraid, afraid},
        {bless_spring, Tick_sound::recover, 5, 0, usual, {exploring, 23, 2, 20, 11}},
        {bless_spring, Tick_sound::recover, 2, 0, afraid, {exploring, 23, 2, 20, 11}},
        {herb, Tick_sound::recover, 1, 0, afraid, {feared, 25, 0, 14, 8}},
        {melody, Tick_sound::recover, 1, 0, usual, {exploring, 10, 3, 20, 11}},
        {melody, Tick_sound::recover, 1, 0, {exploring, 10, 14, 20, 11}, {exploring, 10, 15, 20, 11}},
        {star_light, Tick_sound::recover, 1, 0, usual, {exploring, 10, 0, 26, 14}},
        {star_light, Tick_sound::recover, 1, 6, usual, {exploring, 10, 0, 25, 14}},
        // An item worth more than the adventurer's own points must not drive them below 1.
        {star_light, Tick_sound::recover, 1, 25, {exploring, 10, 0, 1, most}, {exploring, 10, 0, 1, most}},
        {bless_spring, Tick_sound::recover, 1, 25, {feared, 25, 0, 1, most}, {exploring, 25, 2, 1, most}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Arena arena;
        const Device& device = arena.charged(each.room)[0];
        qn_advanturer& met = arena.admit(each.pro);
        met.eq = each.item;
        // A low maximum brings the limit within reach: the herb row heals from 10 to exactly 25.
        // Satisfaction likewise stops at the target of 15 set by admit, as the melody row from 14
        // shows.
        met.max_hp = 25;
        const Condition& before = each.before;
        // Both ties must list the members in the same order, since they are matched by position.
        std::tie(met.stat, met.hp, met.sati, met.atk, met.def) =
            std::tie(before.stat, before.hp, before.sati, before.atk, before.def);
        arena.tick();
        EXPECT_EQ((Condition{met.stat, met.hp, met.sati, met.atk, met.def}), each.after);
        // Members not named here take their defaults, so the whole record is checked, not just
        // that the device stopped running.
        EXPECT_EQ(device, (Device{.at = pit, .running_yn = false}));
        EXPECT_EQ(arena.world.trap_trigger, each.sound == Tick_sound::recover ? 0 : 1);
        EXPECT_THAT(arena.heard.sounds, ElementsAre(each.sound));
        EXPECT_THAT(arena.heard.views, Contains("device 0 0.00"));
    }
}

// The second trap is raised to level 2 so that the losses tell the two apart: 5 for the first
// adventurer, 10 for the second and none for the third.
TEST(Device_rooms, two_traps_hit_the_first_two_adventurers_one_each) {
    Arena arena;
    arena.charged(Room_kind::two_traps)[1].lv = 2;
    const qn_advanturer& first = arena.admit();
    const qn_advanturer& second = arena.admit();
    const qn_advanturer& third = arena.admit();
    arena.tick();
    EXPECT_EQ(std::tuple(first.hp, second.hp, third.hp), std::tuple(95, 90, 100));
}

// The room is built but not charged, so counting starts at zero and the trap first fires in tick
// 30.
TEST(Device_rooms, a_device_fires_in_the_tick_that_charges_it_or_when_its_time_drops_below_its_count) {
    Arena arena;
    arena.build(Room_kind::trap);
    const qn_advanturer& adventurer = arena.admit();
    arena.set_wealth({.bone = 50});
    arena.tick(29);
    EXPECT_EQ(adventurer.hp, 100);
    arena.tick();
    EXPECT_EQ(adventurer.hp, 95);

    arena.tick(27);
    // After 27 more ticks the count is still short of 30. The effect cuts the time needed to less
    // than has been counted, so the next tick must fire although the two were never equal.
    arena.set_effect(Effect::t_restore, 20);
    arena.tick();
    EXPECT_EQ(adventurer.hp, 90);
}

} // namespace
} // namespace quarnel
