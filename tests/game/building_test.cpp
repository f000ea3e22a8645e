/*
 * Drives the building panels through the names of their controls and checks the world, the hints
 * and the sounds that follow. The presses of a test form one path: each acts on whatever panel the
 * earlier ones left open, so their order matters. Hints and sounds are read in batches, a reading
 * holding only what has come since the one before.
 */
#include "game/player.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using testing::ElementsAre;

TEST(Building, a_new_player_digs_a_floor_and_tunes_a_trap_and_a_kennel) {
    Player player;
    player.start();
    World& world = player.world();
    player.press({"area_4_1"});
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::switch_data_on));
    player.press({"room_40", "btn_ok", "floor_02"});
    // A cell is addressed by its floor and then the two numbers in the control's name, so the
    // stair built at area_4_1 on the first floor has its other end at {2, 4, 1}.
    EXPECT_EQ(world.cell({2, 4, 1}).area_sort, Room_kind::up_stair);

    player.build(Room_kind::trap, 3, 1);
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::click_setup));
    // Discards the sounds made so far, so that the reading below holds only those of the four
    // taps.
    player.effects();
    player.press({"trap_down"});
    player.press({"trap_up"});
    player.press({"trap_up"});
    player.press({"trap_down"});
    // Four taps give three sounds: the first tap down finds the level at 1 already and is silent,
    // then the level goes to 2, to 3 and back to 2.
    EXPECT_THAT(player.effects(), ElementsAre("sud_ok", "sud_ok", "sud_cancel"));
    EXPECT_TRUE(player.sees(" Lv: 2"));
    player.press({"btn_cancel"});

    player.build(Room_kind::kennel, 2, 1);
    player.press({"kennel_row", "doggy_on3", "doggy_on4", "doggy_of1", "dog_m4"});
    player.press({"dog_3_plus_5"});
    player.press({"btn_ok"});
    EXPECT_TRUE(player.sees(" x 2"));
    // Positions count from 0 and the controls from 1, so dog 3 is at(2) and dog 4 is at(3).
    EXPECT_EQ(world.doggies[Doggy_kind::doggy].at(2).atk, 15);
    EXPECT_EQ(world.doggies[Doggy_kind::doggy].at(3).def, 15);
    EXPECT_EQ(world.dungeon.dungeon_force, 4);

    // Waits out the 12 frames during which destroy is ignored after the board appears.
    player->frames(12);
    player.press({"destroy"});
    EXPECT_TRUE(player.on_bare_main_screen());
    EXPECT_EQ(world.dungeon.dungeon_force, 2);
    EXPECT_TRUE(player.sees(std::to_string(world.bone_num.get())));
}

TEST(Building, refusals_leave_the_panel_where_it_was) {
    Player player;
    player.start();
    player.press({"area_5_1"});
    player->frames(12);
    player.press({"destroy"});
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::enter_room));
    player.press({"btn_cancel", "area_1_1", "room_09"});
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::lock));

    // The refused tile left the panel open, so btn_readme can be tapped without going back to the
    // cell.
    player.press({"btn_readme", "room_39"});
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::only_one_exit));
    EXPECT_FALSE(player.world().room.area_stat_arr[39].first_time);
    player.press({"btn_cancel", "room_02"});
    EXPECT_TRUE(player.on_bare_main_screen()) << "with the switch off, a tile builds at once";
}

TEST(Building, demolish_ignores_the_second_half_of_a_double_tap) {
    // The board appears at a tap on a built cell, and in quick mode at a tap on a tile.
    for (const bool quick_mode : {false, true}) {
        Player player = rich_player();
        if (quick_mode) {
            player.press({"area_3_5", "btn_readme"});
            // The panel is already 12 frames old when the tile is tapped, so a count begun at its
            // opening would have run out; the loop below shows that the count begins with the
            // board.
            player->frames(12);
            player.press({"room_04"});
        } else {
            player.build(Room_kind::trap, 3, 5);
            player.press({"btn_cancel", "area_3_5"});
        }
        for (int frame = 0; frame < 12; ++frame) {
            player.press({"destroy"});
            ASSERT_EQ(player.world().cell({1, 3, 5}).area_sort, Room_kind::trap) << "frame " << frame;
        }
        player.press({"destroy"});
        EXPECT_NE(player.world().cell({1, 3, 5}).area_sort, Room_kind::trap);
    }
}

TEST(Building, the_grid_goes_by_stars_and_reopens_on_its_last_page_even_after_a_restart) {
    Player player = rich_player();
    player.press({"area_1_1"});
    for (int turn = 0; turn < 8; ++turn)
        player.press({"btn_arrow_r"});
    player.press({"btn_cancel"});
    player.restart();
    player.start();
    player.press({"area_2_2"});
    std::vector<std::string> tiles;
    for (const Stage::Control& control : player->controls())
        if (control.name.starts_with("room_"))
            tiles.push_back(control.name);
    // The numbers fall from 56 to 19, so the order is not that of the names. The page was left at
    // area_1_1 and is found again at area_2_2: it does not belong to a cell.
    EXPECT_THAT(tiles,
                ElementsAre("room_24", "room_56", "room_19", "room_25", "room_50", "room_57", "room_61"));
}

} // namespace
} // namespace quarnel
