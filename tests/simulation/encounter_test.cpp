/*
 * Checks two things adventurers do to a room they stand in: breaking it down and stealing the item
 * laid there. Each test sets up the pit, runs ticks and then compares the item's record, the
 * cell's effects and the reports. Who else is in the room decides whether a theft succeeds.
 */
#include "simulation/arena.h"

namespace quarnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// It gives every creature of its floor one more point of attack.
constexpr Room_kind attack_room{10};

// With an attack of 30 the room survives 16 ticks and breaks in the 17th. The sum read at the
// entrance shows that the room's effect reaches other cells of the floor and ends with the room.
TEST(Room_breaking, the_last_blow_takes_the_effects_and_hands_the_item_back) {
    Arena arena;
    arena.build(attack_room);
    arena.admit().atk = 30;
    arena.tick(16);
    EXPECT_THAT(arena.heard.sounds, ElementsAre(Tick_sound::room_atk));
    EXPECT_EQ(arena.world.cell(entrance).sum(Effect::c_atk), 1);

    // Laid just before the breaking tick, because an adventurer in such a room would otherwise
    // steal it, as the table of thefts below shows.
    arena.lay(19);
    arena.tick();
    EXPECT_THAT(arena.heard.sounds, ElementsAre(Tick_sound::room_break));
    EXPECT_THAT(arena.heard.views, IsSupersetOf({"room 3-5 0.00", "broken 3-5"}));
    EXPECT_EQ(arena.world.cell(pit).room_hp, 0);
    EXPECT_EQ(arena.world.cell(entrance).sum(Effect::c_atk), 0);
    EXPECT_EQ(arena.world.equipment.eq_stat_arr[19], (qn_equipment_stat{nowhere, true, true, false}));
    EXPECT_EQ(arena.world.dungeon.dungeon_reputation, 0);

    arena.tick();
    EXPECT_THAT(arena.heard.sounds, IsEmpty());
}

// Item 18 raises both current and maximum hit points by 3, from 15 of 30 to 18 of 33. The trap is
// not charged, so it does not disturb these figures.
TEST(Theft, takes_the_item_with_its_bonuses_and_shows_the_thief_if_hints_are_on) {
    for (const bool hints_on : {true, false}) {
        Arena arena;
        arena.build(Room_kind::trap);
        arena.lay(18);
        arena.world.add_floor();
        // The view starts on floor 2 so that the jump to the thief on floor 1 can be seen.
        arena.world.dungeon.now_floor = 2;
        arena.world.show_eq_hint_yn = hints_on;
        qn_advanturer& thief = arena.admit();
        thief.hp = 15;
        thief.max_hp = 30;
        arena.tick();
        EXPECT_EQ(std::tuple(thief.eq, thief.hp, thief.max_hp), std::tuple(18, 18, 33));
        EXPECT_EQ(arena.world.equipment.eq_stat_arr[18], (qn_equipment_stat{nowhere, true, false, false}));
        EXPECT_EQ(arena.world.cell(pit).area_effects, Effects{});
        EXPECT_EQ(arena.world.dungeon.dungeon_reputation, 0);

        EXPECT_EQ(arena.world.trace_idd, hints_on ? thief.idd : 0);
        EXPECT_EQ(arena.world.dungeon.now_floor, hints_on ? 1 : 2);
        EXPECT_EQ(arena.heard.views, std::vector<std::string>(hints_on ? 1 : 0, "trace"));
        EXPECT_EQ(arena.heard.hints, std::vector<int>(hints_on ? 1 : 0, 17));
    }
}

// A creature that falls in this tick opens the way even if another still stands, as {1, 80} shows.
// One already at 0 does not count as falling, so with {0, 80} the living one prevents the theft. A
// doggy prevents it even when the creature beside it falls.
TEST(Theft, is_prevented_by_any_doggy_and_by_creatures_unless_one_falls) {
    using enum Room_kind;
    const struct {
        Room_kind room;
        std::vector<int> creature_hps;
        int doggy_hp; ///< 0 switches it off
        bool stolen;
    } cases[] = {
        {creature, {}, 0, true},
        {creature, {0}, 0, true},
        {creature, {80}, 0, false},
        {creature, {1}, 0, true},
        {two_creatures, {1, 80}, 0, true},
        {two_creatures, {80, 1}, 0, true},
        {two_creatures, {0, 80}, 0, false},
        {kennel, {}, 1, false},
        {kennel, {}, 0, true},
        {creature_and_kennel, {1}, 20, false},
        {creature_and_kennel, {80}, 0, false},
        {attack_room, {}, 0, true},
    };
    for (const auto& each : cases) {
        Arena arena;
        arena.build(each.room);
        arena.lay(1);
        int order = 0;
        for (const int hp : each.creature_hps)
            arena.hire(pit, ++order).hp = hp;
        for (qn_doggy& doggy : arena.world.doggies[Doggy_kind::doggy]) {
            // Keeps closed those the room did not open, and closes the rest when the case gives no
            // hit points.
            doggy.hp = each.doggy_hp;
            doggy.open_yn = doggy.open_yn && doggy.hp > 0;
        }
        const qn_advanturer& adventurer = arena.admit();
        arena.tick();
        EXPECT_EQ(adventurer.eq == 1, each.stolen) << &each - cases;
    }
}

// The single trap kills the first adventurer, and the second already carries item 2, so item 1
// stays in the cell.
TEST(Theft, is_not_for_the_dead_or_for_those_who_carry_an_item) {
    Arena arena;
    arena.charged(Room_kind::trap);
    arena.lay(1);
    arena.admit().hp = 1;
    arena.admit().eq = 2;
    arena.tick();
    EXPECT_EQ(arena.world.cell(pit).eq, 1);
}

} // namespace
} // namespace quarnel
