/*
 * Checks how adventurers leave the dungeon, whether killed, fleeing, teleported or walking out,
 * and what each way does to resources, reputation, the carried item and the lists of people. Each
 * case starts from a fresh arena, runs one or two ticks and reads the world and the last tick's
 * reports. Leaving can take two steps: an adventurer's state changes in one tick and the record
 * goes in the next.
 */
#include "simulation/arena.h"

namespace quarnel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr int item = 2;

// Takes the item out of the adventurers' stock as well, so that a later true in that flag proves
// it was returned.
void hand_item(Arena& arena, qn_advanturer& adventurer) {
    adventurer.eq = item;
    arena.world.equipment.eq_stat_arr[item].adv_stock_yn = false;
}

// The victim is also satisfied, willing to escape and given a winning roll, so the test shows that
// death by the trap comes before flight.
TEST(Departure, the_killed_drop_their_spoils_once_and_lie_for_one_tick) {
    const struct {
        int pro, lv, sati;
        Cost drop;
    } cases[] = {{1, 1, 0, {92, 53, 20}}, {12, 10, 250, {420, 239, 134}}};
    for (const auto& each : cases) {
        Arena arena;
        arena.charged(Room_kind::trap);
        qn_advanturer& victim = arena.admit(each.pro);
        hand_item(arena, victim);
        victim.hp = 1;
        victim.lv = each.lv;
        victim.sati = victim.sati_point = each.sati;
        victim.escape_yn = true;
        arena.dice.load(0);
        arena.tick();
        EXPECT_EQ(arena.wealth(), each.drop);
        EXPECT_EQ(arena.world.equipment.eq_stat_arr[item], (qn_equipment_stat{nowhere, true, true, false}));
        EXPECT_THAT(arena.heard.hints, ElementsAre(33, 5));
        EXPECT_THAT(arena.heard.views, Contains("dead 3-5/1"));
        // False means occupied: the body keeps its slot until the next tick clears it.
        EXPECT_FALSE(arena.world.cell(pit).space_arr[1]);

        // Emptied so that a second payment of the spoils would show up in the next tick.
        arena.set_wealth({});
        arena.tick();
        EXPECT_THAT(arena.heard.views, ElementsAre("clear 3-5/1", "floor 1 dot 1 off"));
        EXPECT_EQ(arena.wealth(), Cost{});
        EXPECT_EQ(arena.world.adv_kills, 1);
        EXPECT_EQ(arena.world.dungeon.dungeon_reputation, 0);
    }
}

// The die counts from zero, hence roll - 1: a roll of 3 loads 2 and flees, a roll of 4 loads 3 and
// stays. The target is 15, so a satisfaction of 14 fails even on the best roll.
TEST(Departure, only_the_satisfied_and_escape_minded_flee_three_times_in_ten) {
    const struct {
        bool escape_yn;
        int sati, roll;
        bool flees;
    } cases[] = {{true, 15, 3, true}, {true, 15, 4, false}, {true, 14, 1, false}, {false, 15, 1, false}};
    for (const auto& each : cases) {
        Arena arena;
        qn_advanturer& adventurer = arena.admit();
        adventurer.escape_yn = each.escape_yn;
        adventurer.sati = each.sati;
        arena.dice.load(each.roll - 1);
        arena.tick();
        EXPECT_EQ(adventurer.stat == Adv_state::fled, each.flees);
        EXPECT_EQ(arena.heard.views.back() == "light 3-5/1", each.flees);
    }
}

// Unlike the killed, whose item goes to the player, those who leave alive put it back into the
// adventurers' stock.
TEST(Departure, leaving_alive_returns_the_item_and_walkers_spread_the_word_only_if_satisfied) {
    const struct {
        bool walks;
        int sati, sati_point, reputation;
    } cases[] = {{true, 25, 25, 3}, {true, 24, 25, 0}, {false, 24, 25, 2}, {false, 4, 25, 0}};
    for (const auto& each : cases) {
        Arena arena;
        arena.charged(Room_kind::teleport_trap);
        arena.build(Room_kind::rock, {1, 4, 1});
        arena.build(Room_kind::rock, {1, 5, 2});
        qn_advanturer& adventurer = arena.admit(1, each.walks ? entrance : pit);
        hand_item(arena, adventurer);
        adventurer.sati = each.sati;
        adventurer.sati_point = each.sati_point;
        // A walker is gone after one tick. One in the pit is teleported in the first and removed
        // in the second, after which the reference to the adventurer must not be used.
        arena.tick(each.walks ? 1 : 2);
        EXPECT_THAT(arena.world.adv.adv_arr, IsEmpty());
        EXPECT_EQ(arena.world.dungeon.dungeon_reputation, each.reputation);
        EXPECT_EQ(arena.world.adv_escape, 1);
        EXPECT_TRUE(arena.world.equipment.eq_stat_arr[item].adv_stock_yn);
    }
}

// Of five, numbers 2, 3 and 5 go: two neighbours and the last one, which would expose a pass that
// skips an element after removing one. Numbers 1 and 4 must remain in that order, in the floor's
// list too.
TEST(Departure, several_leave_in_one_pass_and_the_rest_keep_their_order) {
    Arena arena;
    for (int idd = 1; idd <= 5; ++idd)
        arena.admit().stat = idd == 1 || idd == 4 ? Adv_state::exploring : Adv_state::fled;
    arena.tick();
    const auto id = [](int idd) { return Field(&qn_advanturer::idd, idd); };
    EXPECT_THAT(arena.world.adv.adv_arr, ElementsAre(id(1), id(4)));
    EXPECT_THAT(arena.world.floor_people_no_arr[1], ElementsAre(1, 4));
}

} // namespace
} // namespace quarnel
