/*
 * Drives the game through two entry points that share the world, dice and listener. A tick gives
 * its phases one Tick object, so sounds raised in any of them are pooled and played together after
 * the departures. Counters that survive between ticks pace the autosave and the reputation's
 * decay.
 */
#include "simulation/simulation.h"

#include "simulation/departure.h"
#include "simulation/encounter.h"
#include "simulation/movement.h"
#include "simulation/progression.h"
#include "simulation/spawn.h"
#include "simulation/upkeep.h"

namespace quarnel {
namespace {

constexpr int ticks_per_save = 5;
constexpr int ticks_per_decay = 120;
constexpr int arrivals_per_decay = 20;

/// Counts one more, and starts again whenever the count has come round.
bool comes_round(int& count, int period) {
    // With a period of 5, a count of 4 becomes 0 and fires, so a fresh counter fires on its fifth
    // call.
    count = (count + 1) % period;
    return count == 0;
}

void take_turn(Tick& tick, qn_advanturer& adventurer) {
    if (adventurer.active()) {
        move_adventurer(tick, adventurer);
        if (adventurer.at.in_dungeon())
            meet_room(tick, adventurer);
    }
    end_turn(tick, adventurer);
}

} // namespace

void Simulation::run_progression(bool unlock_can_run_yn) {
    if (world_.passed())
        run_upgrade_events(world_, listener_);
    else if (unlock_can_run_yn)
        run_unlock_events(world_, listener_);
}

void Simulation::tick() {
    Tick tick(world_, dice_, listener_);
    run_upkeep(tick);
    for (qn_advanturer& adventurer : world_.adv.adv_arr)
        take_turn(tick, adventurer);
    remove_departed(tick);
    tick.play_sounds();
    count_score(world_);
    // The newcomer joins after the loop over adv_arr, which must not grow while it is walked, so
    // its first turn comes next tick.
    const bool arrival = spawn_adventurer(tick);
    world_.cap_resources();
    listener_.tick_played();

    if (comes_round(speed_save_, ticks_per_save))
        listener_.save_game();
    if (comes_round(reputation_time_, ticks_per_decay))
        world_.dungeon_reputation_count(Op::remove, Reputation_kind::decay);
    if (arrival && comes_round(reputation_adv_num_, arrivals_per_decay))
        world_.dungeon_reputation_count(Op::remove, Reputation_kind::decay);
}

} // namespace quarnel
