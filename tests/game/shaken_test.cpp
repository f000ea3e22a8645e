/*
 * Gives random inputs to new and late games in three locales, and checks the screen and the tunes
 * after each input and the world at intervals. One seed feeds the player, the late world and the
 * shaker, so the seed in the trace is enough to play a failed game again. Each round ends on the
 * main screen with a save, and the next goes on from there.
 */
#include "game/shaker.h"
#include "scenarios/invariants.h"
#include "scenarios/worlds.h"

#include <gmock/gmock.h>

namespace quarnel {
namespace {

constexpr int inputs_per_round = 250;
/// Chance restarts the game and tears the dungeon down in time, so a long run starts over now and then.
constexpr int inputs_per_game = 2500;

struct Start {
    const char* locale;
    bool late_game;
    int seed;

    friend std::ostream& operator<<(std::ostream& out, const Start& start) {
        return out << start.locale << (start.late_game ? "_late_game" : "_new_game");
    }
};

void open_late_game(Player& player, std::uint64_t seed) {
    // The first frame comes before the language and its catalogue names are read from the game.
    player->frames();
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
        // Ten times a round, at inputs 0, 25 and so on to 225.
        if (input % 25 == 0) {
            ASSERT_THAT(broken_invariants(player.world()), testing::IsEmpty());
        }
    }
    // Leaving for the background saves from the main screen only, so the way out has to be found
    // before saved can speak for this round.
    ASSERT_TRUE(shaker.find_way_out());
    player->set_background(true);
    ASSERT_THAT(broken_invariants(player.saved()), testing::IsEmpty());
    player->set_background(false);
}

class Shaken : public testing::TestWithParam<Start> {};
// The seeds lie 10'000 apart, so the games of one start, which count up from its seed, stay clear
// of the next one's.
INSTANTIATE_TEST_SUITE_P(Game, Shaken,
                         testing::Values(Start{"en", false, 10'000}, Start{"zh-TW", false, 20'000},
                                         Start{"zh-CN", false, 30'000}, Start{"en", true, 40'000},
                                         Start{"zh-TW", true, 50'000}, Start{"zh-CN", true, 60'000}));

TEST_P(Shaken, nothing_breaks_under_random_input) {
    const Start start = GetParam();
    const int first_seed = start.seed + setting("QUARNEL_SEED", 0);
    // Rounds up to whole games: 6000 inputs make three, as 0, 2500 and 5000 are all below 6000.
    for (int game = 0; game * inputs_per_game < setting("QUARNEL_SHAKE_INPUTS", inputs_per_game); ++game) {
        const int seed = first_seed + game;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Player player(start.locale, seed);
        if (start.late_game)
            open_late_game(player, seed);
        Shaker shaker(player, seed);
        for (int inputs = 0; inputs < inputs_per_game; inputs += inputs_per_round)
            ASSERT_NO_FATAL_FAILURE(shake(player, shaker));
    }
}

} // namespace
} // namespace quarnel
