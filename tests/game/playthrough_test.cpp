/*
 * Plays one game from a new player's first start to the pass, and on to a restart on level 4, with
 * every move made by taps and the world read just to steer and to check. The staircase has to come
 * first, since it earns the reputation; the traps then supply the force. An ASSERT inside a helper
 * leaves that helper alone, so the test wraps those calls in ASSERT_NO_FATAL_FAILURE to stop as
 * well.
 */
#include "game/player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quarnel {
namespace {

constexpr int floors = 10;
constexpr int goal = 1000;

void show_floor(Player& player, int floor) {
    player.press({"arrow_up", "arrow_up", fmt::format("floor_{:02}", floor)});
}

/// A bare staircase from the entrance, on which weak adventurers find all the satisfaction they want.
void dig_staircase(Player& player) {
    for (const auto& [x, y] : {std::pair{3, 1}, {4, 2}, {5, 2}})
        player.build(Room_kind::rock, x, y);
    // Stairs go on floors 1 to 9, as floor 10 is the last: at x 4 on odd floors and x 5 on even
    // ones.
    for (int floor = 1; floor < floors; ++floor) {
        show_floor(player, floor);
        player.build(Room_kind::down_stair, floor % 2 == 1 ? 4 : 5, 1);
    }
}

void earn_reputation(Player& player, int reputation) {
    // One tick at a time stops the game at the first tick that reaches the mark. After 2000 ticks
    // short of it the test fails instead of running on.
    for (int tick = 0; player.world().dungeon.dungeon_reputation < reputation; ++tick) {
        ASSERT_LT(tick, 2000) << "the reputation has stalled";
        player->ticks(1);
    }
}

/// Traps at their highest level, walled in where they frighten nobody off.
void build_force(Player& player) {
    const Dungeon& dungeon = player.world().dungeon;
    for (int floor = 2; floor <= floors && dungeon.dungeon_force < goal; ++floor) {
        show_floor(player, floor);
        for (const Place at : places_on(floor)) {
            // Keeps x 3 and beyond free in rows 1 and 2, where the stairs stand. The force is read
            // afresh through the reference, so building ends with the trap that reaches the goal.
            if ((at.x > 2 && at.y < 3) || dungeon.dungeon_force >= goal)
                continue;
            player.build(Room_kind::trap, at.x, at.y);
            // A new trap has level 1, so it takes max_trap_lv - 1 taps.
            for (int lv = 1; lv < max_trap_lv; ++lv)
                player.press({"trap_up"});
            player.press({"btn_cancel"});
        }
    }
}

void quit_and_continue(Player& player) {
    player.read_messages();
    const std::string state = player->game().state();
    player->key_back();
    // The relaunch itself saves nothing, so what starts next is what the back key stored.
    player.relaunch();
    player->start();
    // ASSERT_EQ would print the whole saved game twice on a failure.
    ASSERT_TRUE(player->game().state() == state);
}

TEST(Playthrough, a_new_player_passes_the_game_by_taps_alone_and_restarts_on_level_4) {
    Player player;
    player.start();
    player.press({"speed_stop"});
    dig_staircase(player);
    player.press({"speed_gogo"});
    ASSERT_NO_FATAL_FAILURE(earn_reputation(player, goal / 2));
    ASSERT_NO_FATAL_FAILURE(quit_and_continue(player));
    ASSERT_NO_FATAL_FAILURE(earn_reputation(player, goal + 10));

    player.press({"speed_stop"});
    build_force(player);
    player.press({"speed_go"});
    player->ticks(2);
    EXPECT_THAT(player.world().unlock_event_arr.entries, testing::Each(1));
    // Play began on level 2, the default of start, and passing it counts as 3.
    ASSERT_EQ(player.world().game_pass_level, 3);
    ASSERT_NO_FATAL_FAILURE(quit_and_continue(player));

    player.restart();
    player.start(4);
    EXPECT_EQ(player.world().game_level, 4);
    for (int kind = 55; kind <= 61; ++kind)
        EXPECT_TRUE(player.world().room.area_stat_arr[kind].can_use) << "room kind " << kind;
    player.build(Room_kind::strong_kennel, 4, 1);
    player.press({"btn_cancel", "btn_function", "btn_creature"});
    player.read_messages();
    // The ranking may have opened over the creature page, and would take the taps that follow.
    if (player.sees(player.lang().text_rank))
        player.press({"btn_cancel"});
    player.press({"btn_creature_create", "btn_arrow_r"});
    for (const int kind : {22, 23, 25, 26})
        player.press({fmt::format("creature_{:03}", kind), "btn_cancel"});
    EXPECT_EQ(player.world().dungeon.dungeon_force, 2);
    EXPECT_TRUE(player->can_tap("creature_026")) << "each of the four opened its page, so none is locked";
}

} // namespace
} // namespace quarnel
