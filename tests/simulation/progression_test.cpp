/*
 * Checks how the score follows from reputation and force, and what the score then unlocks. A tick
 * works out the score, whereas run_progression acts on the score it finds, one unlock per call.
 * Until the game is passed the calls go through the milestones, the last of which sets the pass
 * level to 3; from then on they bring upgrades. The listener's hints, rewards and jingles show
 * which unlock fired.
 */
#include "simulation/arena.h"

namespace quarnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the progression without a tick, because a tick would work out the score anew and overwrite
// the one set here. The reports are cleared first, so they belong to this frame alone.
void frame_at(Arena& arena, int score, bool unlock_can_run_yn = true) {
    arena.heard = {};
    arena.world.dungeon.dungeon_score = score;
    arena.simulation.run_progression(unlock_can_run_yn);
}

// Reputation and force count for at most 1000 each before the game is passed: 1500 and 800 give
// (1000 + 800) / 2 = 900. The number drawn is 4 plus a tenth of the reputation, rounded up, under
// the same cap: 11 gives 6, and 1500 gives 104. After passing, 1200 counts in full and gives 124.
TEST(Score, is_half_the_sum_rounded_up_with_caps_until_the_game_is_passed) {
    const struct {
        int pass_level, reputation, force, score, drawn;
    } cases[] = {{0, 0, 0, 0, 4},          {0, 3, 0, 2, 5},      {0, 10, 0, 5, 5},      {0, 11, 0, 6, 6},
                 {0, 1500, 800, 900, 104}, {0, 0, 1200, 500, 4}, {3, 1200, 0, 600, 124}};
    for (const auto& each : cases) {
        Arena arena;
        arena.world.game_pass_level = each.pass_level;
        arena.world.dungeon.dungeon_reputation = each.reputation;
        arena.world.dungeon.dungeon_force = each.force;
        arena.tick();
        EXPECT_EQ(arena.world.dungeon.dungeon_score, each.score);
        EXPECT_EQ(arena.world.adv.adv_design_num, each.drawn);
    }
}

TEST(Milestones, each_fires_at_its_score_with_its_tune_and_its_news) {
    const struct {
        int score, tune, limit_creature;
        std::vector<int> hints;
        std::vector<Reward> rewards;
    } milestones[] = {
        {21, 1, 20, {8, 24, 21, 29}, {{Resource::bone, 20'000}}},
        {76, 2, 20, {8, 24, 29}, {{Resource::bone, 20'000}, {Resource::resentment, 3000}}},
        {200, 1, 22, {8, 23, 24, 29}, {{Resource::devilcoin, 50}}},
        {300, 2, 24, {8, 23, 24, 28, 29}},
        {400, 1, 26, {8, 23, 24, 25, 29}},
        {500, 2, 26, {8, 24, 21, 29}},
        {600, 1, 28, {8, 23, 24, 29}, {{Resource::devilcoin, 50}}},
        {700, 2, 30, {23, 24, 28, 29}},
        {800, 1, 32, {23, 24, 29}},
        {900, 2, 34, {23, 24, 29}},
        {1000, 1, 36, {57, 23, 24, 29}},
    };
    // One arena serves all rows, so the order of the table matters: a milestone is reached with
    // the earlier ones already fired, and the creature limit and the tune carry over.
    Arena arena;
    World& world = arena.world;
    world.now_bg = 1;
    world.creature.creature_base_stat_arr[5].can_use = true;
    world.creature.creature_base_stat_arr[13].can_use = true;
    for (const auto& each : milestones) {
        SCOPED_TRACE(each.score);
        // One point short must leave everything silent, which pins the threshold from below.
        frame_at(arena, each.score - 1);
        EXPECT_EQ(arena.heard.jingles, 0);
        frame_at(arena, each.score);
        EXPECT_EQ(arena.heard.jingles, 1);
        EXPECT_EQ(arena.heard.hints, each.hints);
        EXPECT_EQ(arena.heard.rewards, each.rewards);
        EXPECT_EQ(world.now_bg, each.tune);
        EXPECT_EQ(world.creature.limit_creature, each.limit_creature);
    }
    // With hints on, rewards are reported to the listener and not added to the resources.
    EXPECT_EQ(arena.wealth(), Cost{});
}

TEST(Milestones, fire_one_a_frame_behind_the_gate_and_pay_at_once_without_hints) {
    Arena arena;
    World& world = arena.world;
    world.show_hint_yn = false;
    // With the gate closed even a score of 1000 fires nothing, so the loop below starts at the
    // first milestone.
    frame_at(arena, 1000, false);
    EXPECT_EQ(world.unlock_event_arr[1], 0);
    for (int number = 1; number <= milestone_count; ++number) {
        // Looks at the frame before, so the last milestone's hint, 57, is not covered here. It
        // comes through with hints off and is checked after the loop.
        EXPECT_THAT(arena.heard.hints, IsEmpty());
        frame_at(arena, 1000);
        EXPECT_EQ(world.dungeon.limit_floor, 10 + number);
    }
    EXPECT_THAT(arena.heard.hints, ElementsAre(57));
    EXPECT_EQ(world.game_pass_level, 3);
    // The sums of the rewards in the table above: twice 20,000 bones, 3000 resentment and twice 50
    // devilcoins.
    EXPECT_EQ(arena.wealth(), (Cost{40'000, 0, 3000, 100}));
    EXPECT_EQ(world.banked_time.clock_text(), "0:06:00");

    const auto creatures = [&](int kind) { return world.creature.creature_base_stat_arr[kind].num.get(); };
    EXPECT_THAT(
        (std::array{creatures(1), creatures(2), creatures(4), creatures(5), creatures(13), creatures(14)}),
        ElementsAre(160, 160, 120, 110, 1, 1));
    EXPECT_EQ(world.room.area_stat_arr[Room_kind::two_traps].num.get(), 50);
}

TEST(Upgrades, ignore_the_gate_and_the_hint_switch_and_end_at_ten) {
    Arena arena;
    World& world = arena.world;
    world.game_pass_level = 3;
    world.show_hint_yn = false;
    world.now_bg = 1;
    frame_at(arena, 999);
    EXPECT_EQ(arena.heard.jingles, 0);
    frame_at(arena, 1000, false);
    EXPECT_THAT(arena.heard.hints, ElementsAre(23, 24, 29));
    EXPECT_EQ(world.now_bg, 2);

    // The first upgrade came in the frame above, so counting starts at 2. Frames 11 and 12 change
    // nothing, however high the score, and ten upgrades of 2 take the creature limit from 20 to
    // 40.
    for (int frame = 2; frame <= 12; ++frame) {
        frame_at(arena, 50'000);
        EXPECT_EQ(world.dungeon.limit_floor, 10 + std::min(frame, 10));
    }
    EXPECT_EQ(world.creature.limit_creature, 40);
}

// The pass level rises to the difficulty but is never lowered to it: 3 at difficulty 5 becomes 5,
// while 6 at difficulty 4 stays 6.
TEST(Upgrades, ten_thousand_points_raise_the_pass_level_to_the_difficulty) {
    const struct {
        int pass_level, game_level, score, then;
    } cases[] = {{3, 5, 9999, 3}, {3, 5, 10'000, 5}, {3, 2, 10'000, 3}, {6, 4, 10'000, 6}};
    for (const auto& each : cases) {
        Arena arena;
        arena.world.game_pass_level = each.pass_level;
        arena.world.game_level = each.game_level;
        frame_at(arena, each.score);
        EXPECT_EQ(arena.world.game_pass_level, each.then);
    }
}

} // namespace
} // namespace quarnel
