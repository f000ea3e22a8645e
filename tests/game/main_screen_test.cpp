/*
 * Plays the game through a Player, by taps on named controls and by counted frames and ticks, and
 * judges the main screen by what it draws, which tune it plays and what can be tapped. The helpers
 * turn the running game into values that can be compared: the frames until the next tick, and the
 * pictures painted within an area. Several cases first change the World directly, to dig floors or
 * fill the bank of time, and then go on by taps. Measuring the pace runs the game on, so the board
 * and the tune are read before it where all three are compared.
 */
#include "actions/items.h"
#include "actions/rooms.h"
#include "game/player.h"
#include "platform/painter.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quarnel {
namespace {

using testing::ElementsAre;

// Counts the frames up to and including the one that brings the tick. A result of 100 means that
// no tick came, which the cases take for a stopped game. A call made partway through an interval
// gives only the rest of it.
int frames_to_next_tick(Player& player) {
    const std::int64_t before = player->game().tick_count();
    int frames = 0;
    for (; player->game().tick_count() == before && frames < 100; ++frames)
        player->frames();
    return frames;
}

/// Lists the pictures that the stage draws within an area, with their places and clipping.
struct Picture_list_canvas : Canvas {
    void draw_picture(const Picture& picture, Rect box, const Blend& blend) override {
        // A picture belongs to the area that holds its centre, so a backdrop that covers a small
        // area but is centred elsewhere is left out. The place is that of the whole box, while the
        // width is that of the part left after clipping, so a bar shortened by its clip reads
        // differently.
        const Rect shown = intersection(box, blend.clip);
        if (area.contains(box.centre()))
            drawn.push_back(fmt::format("{} at {},{} width {:.2f}", picture->name, box.x, box.y, shown.w));
    }
    // Fills and text are dropped, so two lists can be equal while a label or a plain rectangle
    // differs.
    void fill(Rect /*box*/, Colour /*colour*/, double /*radius*/, const Blend& /*blend*/) override {}
    void draw_text(std::string_view /*text*/, const Text_format& /*format*/, Rect /*box*/,
                   const Blend& /*blend*/) override {}

    Rect area;
    std::vector<std::string> drawn;
};

std::vector<std::string> pictures_in(Player& player, Rect area) {
    Picture_list_canvas canvas;
    canvas.area = area;
    player->machine().backend.stage.paint(canvas);
    return canvas.drawn;
}

/// A shaft of stairs beside the entrance, and no other way to go.
void dig_shaft(World& world, int floors) {
    world.dungeon.limit_floor = floors;
    // Rock takes each place on floor 1 but the entrance; the first stair below then goes in where
    // one of these rocks was.
    for (const Place at : places_on(1))
        if (at != entrance)
            world.cell(at).area_sort = Room_kind::rock;
    // With 12 floors the stairs go on floors 1 to 11, at 4 on odd floors and at 5 on even ones, so
    // stairs on successive floors never share a place. The lowest floor gets none.
    for (int floor = 1; floor < floors; ++floor)
        check_area_ok(world, Room_kind::down_stair, {floor, floor % 2 == 1 ? 4 : 5, 1});
}

TEST(Speed, a_tick_takes_27_frames_then_12_on_banked_time_then_24) {
    Player player = rich_player();
    EXPECT_EQ(frames_to_next_tick(player), 100) << "stopped";
    player.tap("speed_go");
    // Runs to a tick first, so that the count below starts at the beginning of an interval.
    player->ticks(1);
    EXPECT_EQ(frames_to_next_tick(player), 27);

    // Each fast tick spends one banked second. Of these two, one is left after the first tick; the
    // second tick empties the bank, brings the hint and returns the game to the ordinary tune and
    // pace.
    player.world().banked_time = {.acc_time_s = Scrambled(2)};
    player.tap("speed_gogo");
    EXPECT_EQ(frames_to_next_tick(player), 12);
    EXPECT_TRUE(player.sees("0:00:01"));
    player.press({"btn_function"});
    // The press before this has used one of the twelve frames, since press lets the game run and
    // tap does not.
    EXPECT_EQ(frames_to_next_tick(player), 11);
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::have_no_acc_time));
    EXPECT_EQ(player.music(), "sud_dungeon");
    player->ticks(1);
    EXPECT_EQ(frames_to_next_tick(player), 24);

    // With nothing banked the fast key is refused and the hint comes again. Exactly one is
    // expected, so the earlier reading must have cleared the first.
    player.press({"btn_return", "speed_gogo"});
    EXPECT_TRUE(player.sees("0:00:00"));
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::have_no_acc_time));
}

TEST(Speed, a_toolbar_panel_ends_a_speed_up_and_the_room_panel_does_not) {
    Player player = rich_player();
    player.press({"speed_gogo", "area_1_1", "btn_cancel"});
    EXPECT_EQ(player.music(), "sud_speed_up");
    player.press({"btn_shop", "btn_cancel"});
    EXPECT_EQ(player.music(), "sud_dungeon");
}

/// The key whose speed the game keeps, judged by the frames between two ticks.
std::string key_by_pace(Player& player) {
    // The first call only runs to the next tick, as the taps before it may leave an interval
    // partly used; the second measures a whole one. This costs a stopped game 200 frames and a
    // fast one two banked seconds.
    frames_to_next_tick(player);
    const int frames = frames_to_next_tick(player);
    // Any count other than 100 and 12 is taken for play, so both 24 and 27 pass for it.
    return frames == 100 ? "speed_stop" : frames == 12 ? "speed_gogo" : "speed_go";
}

/// The marks that the speed board draws over its keys, stop, play and fast.
std::vector<std::string> speed_marks(Player& player) {
    std::vector<std::string> marks;
    for (const char* key : {"speed_stop", "speed_go", "speed_gogo"}) {
        std::string over;
        // The names are joined, so a key with both marks gives "speed_key_litspeed_key_unlit" and
        // a key with none gives an empty string. Neither equals the single mark that is expected.
        for (const std::string& drawn : pictures_in(player, player.bounds_of(key)))
            if (drawn.starts_with("speed_key"))
                over += drawn.substr(0, drawn.find(' '));
        marks.push_back(over);
    }
    return marks;
}

// One player goes through all the rows, so each starts from the speed and the bank that the row
// before it left, and their order matters. The bank of 0 set in the second row, for one, is still
// what refuses the fast key in the fourth.
TEST(Speed, the_board_the_pace_and_the_tune_follow_the_key_in_force) {
    Player player = rich_player();
    // Three words stand for what no tap on the main screen does; any other is the name of a
    // control to press.
    const auto act = [&](std::string_view doing) {
        if (doing == "background") {
            player->set_background(true);
            player->frames(10);
            player->set_background(false);
            player->frames();
        } else if (doing == "tick") {
            player->ticks(1);
        } else if (doing == "restart") {
            player.restart();
            player.start();
        } else {
            player.press({doing});
        }
    };
    const struct {
        const char* state;
        int banked_seconds; ///< Or -1 to leave the bank as it is.
        std::vector<std::string_view> doings;
        std::string_view in_force;
        std::string tune;
    } steps[] = {
        {"stopped", -1, {}, "speed_stop", "sud_dungeon"},
        {"fast refused while stopped", 0, {"speed_gogo"}, "speed_stop", "sud_dungeon"},
        {"running", -1, {"speed_go"}, "speed_go", "sud_dungeon"},
        {"fast refused while running", -1, {"speed_gogo"}, "speed_go", "sud_dungeon"},
        {"sped up", 600, {"speed_gogo"}, "speed_gogo", "sud_speed_up"},
        {"after the room panel", -1, {"area_1_1", "btn_cancel"}, "speed_gogo", "sud_speed_up"},
        {"after the background", -1, {"background"}, "speed_gogo", "sud_speed_up"},
        {"after the shop", -1, {"btn_shop", "btn_cancel"}, "speed_go", "sud_dungeon"},
        {"stopped during a speed-up", -1, {"speed_gogo", "speed_stop"}, "speed_stop", "sud_dungeon"},
        {"played during a speed-up", -1, {"speed_gogo", "speed_go"}, "speed_go", "sud_dungeon"},
        {"after the settings, stopped",
         -1,
         {"speed_stop", "btn_setup", "btn_ok"},
         "speed_stop",
         "sud_dungeon"},
        {"after the ranking",
         -1,
         {"speed_gogo", "btn_function", "btn_ranking", "btn_cancel", "btn_return"},
         "speed_go",
         "sud_dungeon"},
        {"at the end of the bank", 1, {"speed_gogo", "tick"}, "speed_go", "sud_dungeon"},
        {"after a restart", -1, {"speed_stop", "restart"}, "speed_go", "sud_dungeon"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.state);
        if (step.banked_seconds >= 0)
            player.world().banked_time = {.acc_time_s = Scrambled(step.banked_seconds)};
        for (const std::string_view doing : step.doings)
            act(doing);
        player.read_messages();
        std::vector<std::string> lit_alone;
        for (const std::string_view key : {"speed_stop", "speed_go", "speed_gogo"})
            lit_alone.emplace_back(key == step.in_force ? "speed_key_lit" : "speed_key_unlit");
        EXPECT_EQ(speed_marks(player), lit_alone);
        EXPECT_EQ(player.music(), step.tune);
        // Comes last, as measuring the pace runs the game on and could change the board and the
        // tune.
        EXPECT_EQ(key_by_pace(player), step.in_force) << "the game keeps another speed than the board shows";
    }
}

TEST(Main_screen, a_stopped_game_has_nothing_to_draw) {
    Player player = rich_player();
    // Paints once beforehand, so that the question is whether the hundred frames after it give any
    // reason to paint again.
    pictures_in(player, whole_stage);
    player->frames(100);
    EXPECT_FALSE(player->machine().backend.stage.changed());
}

TEST(Main_screen, of_the_taps_between_two_frames_none_opens_a_panel_it_should_not) {
    const struct {
        const char* first;
        const char* second;
        const char* reachable;
    } cases[] = {
        {"btn_shop", "btn_setup", "shop_btn_devilcoin"}, // Only the first counts.
        {"btn_shop", "btn_function", "btn_menu"},        // Its toolbar has gone.
        {"area_1_1", "floor_02", "area_1_1"},            // Its floor has gone.
    };
    for (const auto& test : cases) {
        Player player = rich_player();
        // The stair brings a second floor, without which there would be no floor_02 to tap.
        player.build(Room_kind::down_stair, 3, 3);
        // Both taps are made with no frame between them, so the second arrives before the screen
        // has been drawn anew for the first.
        player->tap(test.first);
        player->tap(test.second);
        player->frames(2);
        EXPECT_TRUE(player->can_tap(test.reachable)) << test.first << ", " << test.second;
    }
}

TEST(Main_screen, the_tab_window_scrolls_by_five_within_the_floors) {
    Player player = rich_player();
    dig_shaft(player.world(), 12);
    // floor_01 is the first tab in the window, whatever its floor, so tapping it tells where the
    // window starts. From 1 the arrow goes to 6 and 11, then to 12 and not 16; back up it goes to
    // 7 and 2, then to 1 and not -3.
    const std::pair<const char*, int> steps[] = {{"arrow_down", 6}, {"arrow_down", 11}, {"arrow_down", 12},
                                                 {"arrow_up", 7},   {"arrow_up", 2},    {"arrow_up", 1}};
    for (const auto& [arrow, first_floor] : steps) {
        player.press({arrow, "floor_01"});
        EXPECT_EQ(player.world().dungeon.now_floor, first_floor);
    }
}

TEST(Main_screen, the_view_follows_an_adventurer_down_the_stairs_until_a_tab_is_tapped) {
    Player player = rich_player();
    dig_shaft(player.world(), 12);
    player.press({"arrow_up", "speed_go"});
    player->game().dice().load(0);
    player->ticks(1);
    player.world().adv.adv_arr.at(0).sati_point = 10'000;
    player.press({"adv_1"});
    const int followed = player.world().trace_idd;
    EXPECT_TRUE(player.sees(player.world().adv.find(followed)->namee));

    // No count limits this loop: it relies on the adventurer reaching floor 11, and on find()
    // having it until then.
    while (player.world().adv.find(followed)->at.floor < 11)
        player->ticks(1);
    EXPECT_EQ(player.world().dungeon.now_floor, 11);
    EXPECT_TRUE(player.sees("B11") && !player.sees("B1"));
    player.press({"floor_01"});
    // Following has moved the window until it holds B11 and no longer B1, so its first tab now
    // stands for floor 2. The tap also ends the following, which a trace_idd of 0 shows.
    EXPECT_EQ(player.world().dungeon.now_floor, 2);
    EXPECT_EQ(player.world().trace_idd, 0);
}

TEST(Main_screen, the_ticks_reports_keep_the_board_as_a_full_drawing_would_show_it) {
    Player player = rich_player();
    World& world = player.world();
    world.unlock_event_arr.entries.fill(1);
    world.dungeon.dungeon_reputation = 200;
    const int kinds[] = {8, 18, 19, 47, 51, 52, 55, 58, 59, 60, 7, 17};
    // The twelve kinds fill a block of four by three on floor 1, from {1, 1, 1} to {1, 4, 3}; the
    // sixth, 52, goes to {1, 2, 2}. The area 5_5 pressed in the rounds below lies outside the
    // block.
    for (int i = 0; i < std::ssize(kinds); ++i)
        check_area_ok(world, Room_kind{kinds[i]}, {1, 1 + i % 4, 1 + i / 4});
    player.press({"area_3_3", "order_1", "btn_creature_create", "creature_001", "btn_ok", "btn_cancel",
                  "btn_cancel", "creature_001", "btn_ok", "btn_cancel", "speed_go"});

    constexpr Rect tabs_and_board{0, 40, 652, 372};
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        player->ticks(3);
        player.read_messages();
        // A full drawing knows nothing of the dead and the departing.
        if (!std::ranges::all_of(world.adv.adv_arr, &qn_advanturer::active))
            continue;
        // Read while the board still stands as the ticks left it. Opening and closing a room panel
        // then brings the full drawing, and the game is stopped first so that no tick falls
        // between the two lists.
        const std::vector<std::string> reported = pictures_in(player, tabs_and_board);
        player.press({"speed_stop", "area_5_5", "btn_cancel", "speed_go"});
        ASSERT_EQ(reported, pictures_in(player, tabs_and_board)) << "round " << round;
        ++compared;
    }
    // Rounds can be skipped above, so without this the case could pass having compared nothing.
    EXPECT_GT(compared, 10);
}

TEST(Main_screen, a_thief_is_followed_on_whatever_floor) {
    Player player = rich_player();
    World& world = player.world();
    dig_shaft(world, 2);
    check_area_ok(world, Room_kind::creature, {2, 3, 1});
    check_equip(world, 1, {2, 3, 1});
    player.press({"speed_go"});
    // Ends at the theft, when the equipment is no longer held, or after 100 ticks, when the lack
    // of a hint fails the case.
    for (int tick = 0; tick < 100 && world.equipment.eq_stat_arr[1].have_yn; ++tick)
        player->ticks(1);
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::eq_stolen));
    // No tap has picked this floor or this adventurer: the theft itself must turn the view and
    // start the following.
    EXPECT_EQ(world.dungeon.now_floor, 2);
    EXPECT_EQ(world.adv.find(world.trace_idd)->eq, 1);
}

} // namespace
} // namespace quarnel
