/*
 * Damages sound saves at random and checks that whatever still loads can be played and saved
 * again. Each seed fixes the damage and the play that follows, so a failure can be repeated from
 * the seed in its trace. A damaged save is first read; if it loads, it is played without a screen,
 * and every twenty-fifth that loads is also played through the panels with random input.
 */
#include "game/shaker.h"
#include "model/data.h"
#include "model/version.h"
#include "scenarios/worlds.h"
#include "simulation/simulation.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <climits>

namespace quarnel {
namespace {

/// Damages a save at random, mostly in ways that leave it well-formed JSON.
class Vandal {
public:
    explicit Vandal(std::uint64_t seed) : dice_(seed) {}

    std::string damaged(const std::string& save) {
        rapidjson::Document document;
        document.Parse(save.c_str());
        // Comes before the blows, while the member is certain to be there. The number picked runs
        // from 0 to the present version, so older versions are tried too.
        if (dice_.chance(15))
            document["version_num_3"] = pick(version_num_3 + 1);
        for (int blows = dice_.roll(3); blows > 0; --blows)
            damage(any_value_in(document), document.GetAllocator());
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        document.Accept(writer);
        std::string json = text.GetString();
        // A single byte overwritten anywhere may break the syntax, which the other damage never
        // does.
        if (dice_.chance(5))
            json[pick(json.size())] = static_cast<char>(pick(256));
        return json;
    }

private:
    // Turns a roll from 1 to count into an index from 0 to count - 1; count must be at least 1.
    int pick(std::size_t count) { return dice_.roll(static_cast<int>(count)) - 1; }

    // Walks down from the value and stops at each level with a chance of 10 in 100, otherwise at a
    // scalar or an empty container. The walk enters at least one level of a filled document, so
    // the root is never replaced, and names of members are never touched.
    rapidjson::Value& any_value_in(rapidjson::Value& value) {
        rapidjson::Value* inner = nullptr;
        if (value.IsObject() && !value.ObjectEmpty())
            inner = &value.MemberBegin()[pick(value.MemberCount())].value;
        else if (value.IsArray() && !value.Empty())
            inner = &value[pick(value.Size())];
        if (!inner)
            return value;
        return dice_.chance(10) ? *inner : any_value_in(*inner);
    }

    void damage(rapidjson::Value& value, rapidjson::Document::AllocatorType& allocator) {
        constexpr int extremes[] = {0, -1, 1, 5, 6, 11, 61, 999, 48271, 1'000'000'000, INT_MAX, INT_MIN};
        if (value.IsInt() && dice_.chance(40))
            value = static_cast<std::int64_t>(value.GetInt()) + pick(7) - 3;
        else if (value.IsBool())
            value = !value.GetBool();
        else if (value.IsArray() && !value.Empty() && dice_.chance(50))
            value.Erase(value.Begin() + pick(value.Size()));
        else if (value.IsArray() && !value.Empty())
            value.PushBack(rapidjson::Value(value[pick(value.Size())], allocator), allocator);
        else
            value = extremes[pick(std::size(extremes))];
    }

    Dice dice_;
};

// Takes the world by value, so the caller's copy is not played on. What 40 ticks have made of it
// must pass the same reader that let it in.
void play_unseen(World world, std::uint64_t seed) {
    Dice dice(seed);
    Listener unheard;
    Simulation simulation(world, dice, unheard);
    for (int tick = 0; tick < 40; ++tick) {
        simulation.run_progression(true);
        simulation.tick();
    }
    std::string json;
    Data::write(world, {}, json);
    const Load_result result = Data::read(json, world);
    ASSERT_EQ(result.outcome, Load_result::Outcome::loaded) << result.damage;
}

void play_on_screen(const std::string& save, std::uint64_t seed) {
    Player player;
    player.relaunch_on(save);
    player.start();
    Shaker shaker(player, seed);
    for (int input = 0; input < 200; ++input)
        shaker.give_input();
    // Whatever panels the random input has opened, there must be a way back from them.
    ASSERT_TRUE(shaker.find_way_out());
    player->set_background(true);
    ASSERT_NO_THROW(player.saved());
}

TEST(Fuzzed_saves, one_that_loads_is_safe_to_play_and_saves_again) {
    const int first_seed = setting("QUARNEL_SEED", 0);
    const int count = setting("QUARNEL_FUZZ_SAVES", 150);
    std::string sound_save;
    int loaded = 0;
    for (int seed = first_seed; seed < first_seed + count; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The sound world changes every 200 seeds. A run that begins in between takes the same
        // one: seeds 400 and 437 both use varied_world(2), so a single seed repeats its case.
        if (seed % 200 == 0 || sound_save.empty())
            Data::write(varied_world(seed / 200), {}, sound_save);
        const std::string save = Vandal(seed).damaged(sound_save);
        World world;
        if (Data::read(save, world).outcome != Load_result::Outcome::loaded)
            continue;
        // A failed ASSERT in the helper ends only the helper; this stops the whole test.
        ASSERT_NO_FATAL_FAILURE(play_unseen(world, seed));
        if (++loaded % 25 == 0) {
            ASSERT_NO_FATAL_FAILURE(play_on_screen(save, seed));
        }
    }
    RecordProperty("loaded", loaded);
    // A run of a single seed is exempt, as it can only load or not load.
    EXPECT_TRUE(count == 1 || (loaded > 0 && loaded < count))
        << "the damage should be neither all harmless nor all fatal";
}

} // namespace
} // namespace quarnel
