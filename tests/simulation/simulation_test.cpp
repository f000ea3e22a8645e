/*
 * Plays whole worlds for many ticks and checks what must hold throughout, rather than single
 * rules. A world is written to JSON and read back, and that text also serves to compare two
 * worlds. Varied worlds must keep their invariants and go on alike after a reload, and a world
 * filled with the greatest values a save may hold must still run. The last test turns to the
 * invariant check itself and spoils sound worlds to see it complain.
 */
#include "model/data.h"
#include "model/saved_fields.h"
#include "scenarios/invariants.h"
#include "scenarios/worlds.h"
#include "simulation/arena.h"

namespace quarnel {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

std::string saved_form(const World& world) {
    std::string json;
    Data::write(world, {}, json);
    return json;
}

// The failed expectation reports the damage but does not stop the test, and the world is returned
// in either case.
World reloaded(const World& world) {
    World loaded;
    const Load_result result = Data::read(saved_form(world), loaded);
    EXPECT_EQ(result.outcome, Load_result::Outcome::loaded) << result.damage;
    return loaded;
}

// The dice are taken by value, so the caller's own do not advance. Two calls with the same dice
// therefore see the same rolls.
void play(World& world, Dice dice, int ticks) {
    Listener unheard;
    Simulation simulation(world, dice, unheard);
    for (; ticks > 0; --ticks) {
        simulation.tick();
        simulation.run_progression(true);
    }
}

TEST(Simulation, saves_every_fifth_tick_before_the_decay_of_every_120th) {
    struct Saver : Listener {
        const World* world = nullptr;
        std::vector<int> reputations;
        void save_game() override { reputations.push_back(world->dungeon.dungeon_reputation); }
    } saver;
    Arena arena;
    saver.world = &arena.world;
    arena.lay(1);
    int& reputation = arena.world.dungeon.dungeon_reputation;
    reputation = 11;
    Simulation simulation(arena.world, arena.dice, saver);
    for (int tick = 1; tick <= 240; ++tick) {
        simulation.tick();
        // Counts the saves at every tick, so one that comes early, late or twice fails at once: 4
        // ticks give 0 and 5 give 1.
        ASSERT_THAT(saver.reputations, SizeIs(tick / 5));
        // The laid item's ten points never decay.
        ASSERT_EQ(reputation, tick < 120 ? 11 : 10);
    }
    // The 24th save falls on tick 120. It still holds 11 although the reputation is 10 after that
    // tick, so the save comes before the decay.
    EXPECT_EQ(saver.reputations[120 / 5 - 1], 11);
}

class Long_run : public testing::TestWithParam<int> {};

TEST_P(Long_run, keeps_the_invariants_and_goes_on_alike_after_a_save) {
    World world = varied_world(GetParam());
    const int visits = world.adv_kills + world.adv_escape;
    Dice seeds(GetParam());
    for (int round = 0; round < 120; ++round) {
        ASSERT_THAT(broken_invariants(world), IsEmpty()) << "in round " << round;
        // Fresh dice per round come from the test's own seed, so a failing round can be played
        // again exactly.
        play(world, Dice(seeds.roll(1'000'000)), 25);
    }
    // Guards against a run in which hardly anything happens, where the invariants would hold
    // without being tried.
    EXPECT_GT(world.adv_kills + world.adv_escape, visits + 50);

    World loaded = reloaded(world);
    play(world, seeds, 50);
    play(loaded, seeds, 50);
    // Compared as a plain truth value, so that a failure does not print two whole saves.
    EXPECT_TRUE(saved_form(loaded) == saved_form(world));
}

INSTANTIATE_TEST_SUITE_P(Simulation, Long_run, testing::Range(0, 2 * max_game_level));

// The sanitizers are the judge of this one.
TEST(Simulation, survives_the_greatest_values_that_a_save_may_hold) {
    World world = varied_world(5);
    world.creature.lv_limit = saved::most_lv - 10;
    world.dungeon.dungeon_force = world.dungeon.dungeon_reputation = count_limit;
    world.adv_kills = world.adv_escape = world.trap_trigger = world.doggy_dead = count_limit;
    for (const Resource kind : resource_kinds)
        world.resource(kind).set(count_limit);
    for (int floor = 1; floor <= world.dungeon.max_floor; ++floor)
        for (const Place at : places_on(floor)) {
            qn_dungeon& cell = world.cell(at);
            cell.floor_effects.entries.fill(saved::effect_size.most);
            // A c_dead at its greatest would let creatures kill outright, and the large attack and
            // defence values would go untried.
            cell.floor_effects[Effect::c_dead] = 0;
            cell.area_effects = cell.floor_effects;
        }
    for (qn_creature& owned : world.creature.creature_arr) {
        owned.max_hp = owned.atk = owned.def = saved::most_points;
        owned.add_hp = saved::effect_size.most;
        owned.hp = owned.expp = owned.running_time = owned.dead_time = count_limit;
        // One level below the limit leaves room for a level gained on top of the greatest values.
        owned.lv = world.creature.lv_limit - 1;
    }
    for (qn_advanturer& each : world.adv.adv_arr) {
        each.hp = each.max_hp = each.atk = each.def = each.sati = each.sati_point = saved::most_points;
        each.lv = world.creature.lv_limit;
        // The old route and knowledge are replaced by the least that fits the cell where the
        // adventurer stands.
        each.route = {each.at};
        each.know_yn_arr = {};
    }

    // Going through a save first proves that the values set above are accepted by the reader.
    world = reloaded(world);
    play(world, Dice(), 200);
    for (const Resource kind : resource_kinds)
        EXPECT_GE(world.resource(kind).get(), 0);
    // Called for its expectation alone: the world must still load after 200 ticks from the limits.
    reloaded(world);
}

TEST(Invariants, each_kind_of_fault_is_noticed) {
    const World sound = varied_world(1);
    void (*const faults[])(World&) = {
        [](World& world) { ++world.dungeon.dungeon_force; },
        [](World& world) { ++world.cell(entrance).floor_effects[Effect::c_atk]; },
        [](World& world) { world.equipment.eq_stat_arr[1].adv_stock_yn ^= true; },
        [](World& world) { world.cell(entrance).space_arr[10] ^= true; },
        [](World& world) { world.floor_people_no_arr[1].push_back(1); },
        [](World& world) { world.devices[Device_kind::herb].pop_back(); },
        [](World& world) { world.soul_num.set(-1); },
    };
    for (const auto& spoil : faults) {
        // A new copy per fault keeps the faults from adding up. Exactly one complaint is expected,
        // so a fault must not set off a second rule. The flags are flipped rather than set, which
        // spoils them whatever they held.
        World world = sound;
        spoil(world);
        EXPECT_THAT(broken_invariants(world), SizeIs(1)) << &spoil - faults;
    }
}

} // namespace
} // namespace quarnel
