/*
 * Plays the life of creatures and items through their panels and compares the live world, and at
 * some steps the saved one, with the expected result. Rules that would take long to reach by play
 * are set up by writing to the world first, such as a limit, a score or a list of a thousand. The
 * running totals of force and reputation serve as the check that nothing is counted twice or left
 * behind when something is moved, replaced or deleted.
 */
#include "game/player.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

using testing::ElementsAre;

// Appends straight to the list, past the panels, so neither the stock nor the creature limit has a
// say. The level goes to every creature of the call.
void add_creatures(World& world, std::initializer_list<int> kinds, int lv = 1) {
    for (const int kind : kinds)
        world.creature.creature_arr.emplace_back(world.creature.get_creature_value(kind)).lv = lv;
}

TEST(Creatures, one_is_created_placed_renamed_promoted_revived_and_deleted) {
    Player player;
    player.start();
    World& world = player.world();
    // Remembered before the first creation, because the test ends by checking that deletion
    // returns the creature to the stock: the number goes down by 1 and back up.
    const int stock = world.creature.creature_base_stat_arr[1].num.get();
    player.build(Room_kind::creature, 4, 1);
    player.press({"order_1"});
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::create_a_creature));
    player.press({"btn_creature_create", "creature_001", "btn_ok"});
    EXPECT_TRUE(player.sees("OK"));
    EXPECT_EQ(player.saved().creature.creature_base_stat_arr[1].num.get(), stock - 1);
    player.press({"btn_cancel", "btn_cancel"});
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::choose_a_creature, Hint::creature_is_good));

    player.press({"creature_001", "btn_rename"});
    // The exclamation mark is there for the backspace to remove; the name that is saved must keep
    // its multi-byte characters whole.
    player->type("小方塊 the 1st!");
    player->key_backspace();
    player->key_enter();
    EXPECT_EQ(player.saved().creature.creature_arr.at(0).namee, "小方塊 the 1st");
    player->frames();
    player.press({"btn_ok"});
    EXPECT_TRUE(player->can_tap("destroy") && player.sees("小方塊 the 1st"));
    EXPECT_EQ(world.dungeon.dungeon_force, 1);

    // Refers into the vector, so it holds only while no creature is added or removed. Its last use
    // comes before the deletion below.
    qn_creature& owned = world.creature.creature_arr[0];
    owned.hp = 0;
    player.press({"btn_cancel", "btn_function", "btn_promotion", "promotion_1", "creature_001"});
    // A dead creature can be picked but not promoted: the hint appears and btn_ok stays out of
    // reach until the revival.
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::creature_dead));
    EXPECT_FALSE(player->can_tap("btn_ok"));
    player.press({"btn_creature_revive", "btn_ok"});
    EXPECT_EQ(owned.boss, last_boss);
    // The last boss has four times its maximum in hit points, so hp may exceed max_hp.
    EXPECT_EQ(owned.hp, 4 * owned.max_hp);
    // The creature is still at its post, and neither the death nor the promotion has changed the 1
    // point that it gives.
    EXPECT_EQ(world.dungeon.dungeon_force, 1);

    player.press({"promotion_2", "creature_001", "btn_del_creature", "btn_cancel"});
    // Cancelling the question leaves the creature alone; only btn_ok on the second try deletes it.
    EXPECT_EQ(world.creature.creature_arr.size(), 1U);
    player.press({"btn_del_creature", "btn_ok", "btn_cancel"});
    EXPECT_FALSE(player->can_tap("order_1"));
    const World saved = player.saved();
    EXPECT_TRUE(saved.creature.creature_arr.empty());
    EXPECT_EQ(saved.dungeon.dungeon_force, 0);
    EXPECT_EQ(saved.creature.creature_base_stat_arr[1].num.get(), stock);
}

TEST(Creatures, quick_creation_shows_the_page_only_to_refuse) {
    Player player = rich_player();
    player.world().creature.limit_creature = 1;
    // After btn_readme the first tap on creature_002 creates one at once and fills the limit of 1.
    // The second tap is refused and brings up the page instead.
    player.press({"btn_function", "btn_creature", "btn_creature_create", "btn_readme", "creature_002",
                  "creature_002"});
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::need_creature_space));
    EXPECT_TRUE(player->can_tap("btn_ok"));
    EXPECT_EQ(player.world().creature.creature_arr.size(), 1U);
}

TEST(Creatures, a_couple_is_synthesised_across_the_pages_of_a_very_long_list) {
    Player player = rich_player();
    World& world = player.world();
    // Makes 1 + 1000 + 1 = 1002 creatures: one of kind 5 at level 10, a thousand of kind 4 at
    // level 1, and one of kind 4 at level 10 at the very end.
    add_creatures(world, {5}, 10);
    for (int more = 0; more < 1000; ++more)
        add_creatures(world, {4});
    add_creatures(world, {4}, 10);
    player.build(Room_kind::creature, 4, 1);
    player.press({"order_1", "creature_001", "btn_ok"});
    EXPECT_EQ(world.dungeon.dungeon_force, 10);

    player.press(
        {"order_1", "btn_creature_synthesis", "creature_002", "creature_001", "btn_cancel", "creature_001"});
    EXPECT_TRUE(player.sees("B0-0-0"));
    // A hundred turns bring up the page with the last two creatures. Their names have four digits,
    // as three are only the least width.
    for (int page = 0; page < 100; ++page)
        player.press({"btn_arrow_r"});
    player.press({"creature_1001", "creature_1002", "btn_ok"});
    const World saved = player.saved();
    // Two parents go and one child comes: 1002 - 2 + 1 = 1001. The child stands last in the list.
    EXPECT_EQ(saved.creature.creature_arr.size(), 1001U);
    EXPECT_EQ(saved.creature.creature_arr.back().sortt, 6);
    // The force drops from 10 to 0 because the creature at its post was one of the parents.
    EXPECT_EQ(saved.dungeon.dungeon_force, 0);
}

TEST(Creatures, the_rate_prompt_comes_at_two_scores_until_it_is_accepted) {
    for (const bool accept : {false, true}) {
        Player player = rich_player();
        World& world = player.world();
        world.rank_yn = false;
        world.sp_event_arr[Sp_event::rate_prompt] = 0;
        world.unlock_event_arr.entries.fill(1);
        player.press({"btn_function"});
        std::vector<int> asked_at;
        // Each prompt is tried just below its score and at it. Accepted at 100, the prompt does
        // not return; declined, it returns at 200 and then no more, not even at 900.
        for (const int score : {99, 100, 199, 200, 900}) {
            world.dungeon.dungeon_score = score;
            player.press({"btn_creature"});
            if (player.sees(player.lang().text_rank)) {
                asked_at.push_back(score);
                player.press({accept ? "btn_ok" : "btn_cancel"});
            }
            // Closes the creature panel, whether or not the prompt came up over it, so that the
            // next score starts from the same place.
            player.press({"btn_cancel"});
        }
        EXPECT_EQ(asked_at, accept ? std::vector{100} : (std::vector{100, 200}));
        EXPECT_EQ(player->machine().system.links.size(), accept ? 1U : 0U);
    }
}

TEST(Items, one_is_laid_moved_displaced_and_taken_off) {
    Player player = rich_player();
    World& world = player.world();
    const int rare = 30;
    world.equipment.eq_stat_arr[rare] = {.know_yn = true, .have_yn = true, .adv_stock_yn = false};
    // Known but not owned, so item 2 can be chosen in the list and is refused only at btn_ok.
    world.equipment.eq_stat_arr[2].know_yn = true;
    const int rare_reputation = 10 * world.equipment.eq_arr[rare].star;

    player.build(Room_kind::trap, 1, 1);
    player.press({"item_row", "equip_003", "equip_002", "btn_ok"});
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::have_no_eq_now));
    player.press({"btn_cancel", "equip_001", "btn_ok", "btn_cancel"});
    EXPECT_EQ(player.saved().dungeon.dungeon_reputation, 10);

    player.build(Room_kind::kennel, 2, 1);
    player.press({"item_row", "equip_001", "btn_ok"});
    // Laying item 1 in a second room moves it: the trap loses its effects, and the reputation
    // stays at 10 instead of rising to 20.
    EXPECT_EQ(world.cell({1, 1, 1}).area_effects, Effects{});
    EXPECT_EQ(world.cell({1, 2, 1}).eq, 1);
    EXPECT_EQ(world.dungeon.dungeon_reputation, 10);

    player.press({"item_row", "btn_arrow_r", "btn_arrow_r", "equip_030", "btn_ok"});
    EXPECT_EQ(world.cell({1, 2, 1}).area_effects, world.equipment.eq_arr[rare].effects);
    // The rare item pushes item 1 out of the room. Item 1 remains owned, lies nowhere and no
    // longer adds to the reputation.
    EXPECT_TRUE(world.equipment.eq_stat_arr[1].have_yn && !world.equipment.eq_stat_arr[1].laid());
    EXPECT_EQ(world.dungeon.dungeon_reputation, rare_reputation);

    player.press({"btn_clear"});
    EXPECT_EQ(world.dungeon.dungeon_reputation, 0);
}

} // namespace
} // namespace quarnel
