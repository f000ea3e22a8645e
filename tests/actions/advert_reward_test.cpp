/*
 * Checks that the coins paid grow with the time watched but stop at the reward, and that four
 * seconds or less, even a negative time, pays nothing.
 */
#include "actions/advert_reward.h"

#include <gtest/gtest.h>

namespace quarnel {
namespace {

TEST(Advert_reward, follows_the_seconds_watched) {
    const struct {
        int reward, milliseconds, coins;
    } cases[] = {{6, 4000, 0},   {4, 4001, 1},   {4, 11'000, 1}, {4, 12'000, 2},  {5, 9000, 2},
                 {5, 27'000, 5}, {6, 27'000, 5}, {6, 28'000, 6}, {4, 600'000, 4}, {6, -9000, 0}};
    for (const auto& test : cases) {
        World world;
        Dice dice;
        // Loading 0, 1 or 2 gives a reward of 4, 5 or 6.
        dice.load(test.reward - 4);
        EXPECT_EQ(pay_advert_reward(world, dice, std::chrono::milliseconds(test.milliseconds)), test.coins)
            << test.milliseconds;
        EXPECT_EQ(world.devilcoin_num.get(), 50 + test.coins);
    }
}

} // namespace
} // namespace quarnel
