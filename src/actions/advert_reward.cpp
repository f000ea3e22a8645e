/*
 * Pays devil coins for a watched advert: a drawn reward, scaled by how much of 30 seconds was
 * watched.
 */
#include "actions/advert_reward.h"

#include "model/arithmetic.h"

#include <algorithm>

namespace quarnel {

int pay_advert_reward(World& world, Dice& dice, std::chrono::milliseconds watched) {
    constexpr double least_sec = 5;
    constexpr double base_sec = 30; // Earns the whole reward.

    // Rolled before the length is checked, so a glance uses up a roll too.
    const int reward_num = dice.roll(3) + 3;
    // A begun second counts as whole: 4,001 ms become 5 and are paid.
    const auto watched_sec = static_cast<double>(std::chrono::ceil<std::chrono::seconds>(watched).count());
    if (watched_sec < least_sec)
        return 0;
    // With a `reward_num` of 6, 15 s pay 6 * 15 / 30 = 3 coins.
    const int coins = std::max(1, nearest(reward_num * std::min(watched_sec, base_sec) / base_sec));
    world.earn({Resource::devilcoin, coins});
    return coins;
}

} // namespace quarnel
