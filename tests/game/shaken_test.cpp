#include "game/shaker.h"
#include "scenarios/invariants.h"
#include "scenarios/worlds.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

constexpr int inputs_per_round = 250;
/// Chance restarts the game and tears the dungeon down in time, so a long run starts over now and then.
constexpr int inputs_per_game = 2500;

enum class Stage_of_game { new_game, late_game };

void begin(Player& player, Stage_of_game stage, std::uint64_t seed) {
    player->frames();
    if (stage == Stage_of_game::new_game)
        return;
    World world = varied_world(seed, player.lang().catalogue_names());
    world.which_lang = player.world().which_lang;
    world.devilcoin_num.set(5000);
    player.relaunch_on(world);
    player.start();
    player.press({"speed_stop"});
    player->frames(600 * frames_per_second); // The advert's button joins in.
}

void shake(Player& player, Shaker& shaker) {
    for (int input = 0; input < inputs_per_round; ++input) {
        shaker.give_input();
        ASSERT_EQ(shaker.text_that_does_not_fit(), std::nullopt);
        ASSERT_LE(player->machine().audio.tunes().size(), 1U);
        if (input % 25 == 0) {
            ASSERT_THAT(broken_invariants(player.world()), testing::IsEmpty());
        }
    }
    ASSERT_TRUE(shaker.find_way_out());
    player->set_background(true);
    ASSERT_THAT(broken_invariants(player.saved()), testing::IsEmpty());
    player->set_background(false);
}

class Shaken : public testing::TestWithParam<std::tuple<const char*, Stage_of_game>> {};
INSTANTIATE_TEST_SUITE_P(Game, Shaken,
                         testing::Combine(testing::Values("en", "zh-TW", "zh-CN"),
                                          testing::Values(Stage_of_game::new_game,
                                                          Stage_of_game::late_game)));

TEST_P(Shaken, nothing_breaks_under_random_input) {
    const auto [locale, stage] = GetParam();
    const int first_seed =
        setting("QUARNEL_SEED", 0) + 1000 * static_cast<unsigned char>(std::string_view(locale).back());
    for (int game = 0; game * inputs_per_game < setting("QUARNEL_SHAKE_INPUTS", inputs_per_game); ++game) {
        const int seed = first_seed + game;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Player player(locale, seed);
        begin(player, stage, seed);
        Shaker shaker(player, seed);
        for (int inputs = 0; inputs < inputs_per_game; inputs += inputs_per_round)
            ASSERT_NO_FATAL_FAILURE(shake(player, shaker));
    }
}

} // namespace
} // namespace quarnel
