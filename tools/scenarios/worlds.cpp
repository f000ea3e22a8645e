#include "scenarios/worlds.h"

#include "scenarios/builder.h"
#include "simulation/simulation.h"

namespace quarnel {
namespace {

struct Plan {
    int floors = 0;
    int creatures = 0;
    int adventurers = 0;
    int game_level = 2;
    bool restarted = false; ///< after passing
};

/// About how long an explorer takes to find the way down from a bare floor.
constexpr int ticks_per_floor = 18;

World start(const Plan& plan, const Catalogue_names& names) {
    World world;
    world.game_level = plan.game_level;
    if (plan.restarted) {
        world.game_pass_level = first_pass_level;
        world.unlock_event_arr.entries.fill(1);
    }
    world.init_vars(names, plan.restarted);
    return world;
}

/// Runs ticks, and the progression events between them, with nobody watching.
void play(World& world, Dice& dice, int ticks) {
    Listener unheard;
    Simulation simulation(world, dice, unheard);
    for (int tick = 0; tick < ticks; ++tick) {
        simulation.tick();
        simulation.run_progression(true);
    }
    world.trace_idd = 0;
}

/// Lets them in little by little, so that the first are deep down by the time that the last arrives.
void let_in_adventurers(World& world, Dice& dice, const Plan& plan) {
    const int sati_to_draw_them = plan.adventurers * adv_count_num * 10;
    world.dungeon_reputation_count(Op::add, Reputation_kind::adventurer, sati_to_draw_them);
    const int ticks = plan.floors * ticks_per_floor;
    for (int tick = 1; tick <= ticks || std::ssize(world.adv.adv_arr) < plan.adventurers; ++tick) {
        world.limit_adv = std::min(plan.adventurers, plan.adventurers * tick / ticks);
        play(world, dice, 1);
    }
}

World build(const Plan& plan, Dice& dice, const Catalogue_names& names = {}) {
    World world = start(plan, names);
    Builder builder(world, dice);
    builder.dig(plan.floors);
    // The deepest rooms come first, for a force that draws adventurers fit to go far. They walk down
    // while the floors above are still bare.
    const int bare_floors = plan.floors * 3 / 4;
    builder.furnish(bare_floors + 1, plan.floors);
    let_in_adventurers(world, dice, plan);
    builder.furnish(1, bare_floors);
    builder.hire(plan.creatures);
    builder.lay_items();
    return world;
}

} // namespace

World ordinary_world() {
    Dice dice;
    return build({.floors = 20, .creatures = 40, .adventurers = 50, .game_level = 3}, dice);
}

std::string long_name() {
    std::string name;
    for (int count = 0; count < 5'000'000; ++count)
        name += "城x";
    return name;
}

World long_named_world() {
    World world = ordinary_world();
    world.text_dungeon_name = long_name();
    return world;
}

World large_world() {
    Dice dice;
    return build({.floors = 100, .creatures = 500, .adventurers = 500, .game_level = 6, .restarted = true},
                 dice);
}

World deep_world(int floors, int creatures) {
    Dice dice;
    World world = start({.game_level = 6, .restarted = true}, {});
    Builder builder(world, dice);
    builder.dig(floors);
    builder.hire(creatures);
    return world;
}

World varied_world(std::uint64_t seed, const Catalogue_names& names) {
    Dice dice(seed);
    const int game_level = static_cast<int>(seed % max_game_level) + 1;
    World world = build({.floors = 8 + dice.roll(4),
                         .creatures = creature_kind_count + dice.roll(12),
                         .adventurers = 20 + dice.roll(20),
                         .game_level = game_level,
                         .restarted = game_level > first_pass_level || dice.chance(30)},
                        dice, names);
    if (dice.chance(50))
        for (const Resource kind : resource_kinds)
            world.resource(kind).set(dice.roll(3000));
    play(world, dice, 80);
    return world;
}

} // namespace quarnel
