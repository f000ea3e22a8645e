/*
 * Checks the number rules the game builds on: rounding, cutting reals to 32 bits, dice rolls from
 * a seed or a loaded number, and the banked clock.
 */
#include "model/arithmetic.h"
#include "model/banked_time.h"
#include "model/dice.h"

#include <array>
#include <gmock/gmock.h>
#include <limits>

namespace quarnel {
namespace {

TEST(Arithmetic, halves_round_upwards) {
    EXPECT_EQ(nearest(2.5), 3);
    EXPECT_EQ(nearest(-2.5), -2);
    // 25 less 10 percent gives 22, as when the 2.5 taken off is rounded to 3.
    EXPECT_EQ(reduced(25, 10), 22);
}

TEST(Arithmetic, a_real_is_cut_and_wrapped_into_32_bits) {
    EXPECT_EQ(to_int(-7.9), -7);
    EXPECT_EQ(to_int(2147483648.0), std::numeric_limits<int>::min());
    // This is -2^32 - 5, and whole multiples of 2^32 drop out.
    EXPECT_EQ(to_int(-4294967301.0), -5);
    EXPECT_EQ(to_int(1e300), 0);
    EXPECT_EQ(to_int(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(to_int(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Dice, every_face_comes_up_about_as_often) {
    Dice dice(7);
    std::array<int, 6> counts{};
    for (int roll = 0; roll < 60'000; ++roll)
        ++counts.at(dice.roll(6) - 1);
    // Each face is expected 10,000 times with a standard deviation of about 91, so the bounds lie
    // over four deviations away.
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(9'600), testing::Lt(10'400))));
}

TEST(Dice, loaded_dice_give_the_remainder_and_then_carry_on_from_their_seed) {
    Dice dice(7);
    dice.load(9'000'000'000'000'000'123);
    // The remainder by 100 is 23, and a roll adds 1.
    EXPECT_EQ(dice.roll(100), 24);
    EXPECT_EQ(dice.roll(10), 4);
    EXPECT_TRUE(dice.chance(24));
    EXPECT_FALSE(dice.chance(23));
    dice.unload();
    // Loaded rolls use up nothing of the seed's own sequence.
    EXPECT_EQ(dice.roll(1'000'000), Dice(7).roll(1'000'000));
}

TEST(Banked_time, carries_borrows_and_stops_at_zero) {
    Banked_time bank;
    bank.refresh_acc_time(0, 60, 0);
    EXPECT_EQ(bank.clock_text(), "1:00:00");
    bank.refresh_acc_time(0, 0, -1);
    EXPECT_EQ(bank.clock_text(), "0:59:59");
    bank.refresh_acc_time(11, 5, 10);
    EXPECT_EQ(bank.clock_text(), "12:05:09");
    bank.refresh_acc_time(-13, 0, 0);
    EXPECT_TRUE(bank.empty());
}

} // namespace
} // namespace quarnel
