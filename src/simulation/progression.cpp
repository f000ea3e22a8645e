#include "simulation/progression.h"

#include "model/arithmetic.h"

#include <algorithm>
#include <span>

namespace quarnel {
namespace {

/// The most that the reputation and the force each count until the game is passed.
constexpr int cap_before_passing = 1000;
/// How many adventurers come even to a dungeon that nobody has heard of.
constexpr int least_adv_design_num = 4;

constexpr int score_per_upgrade = 1000;
constexpr int mastery_score = 10'000;
constexpr int upgrade_creature_places = 2;

/// The creature kinds that the milestones keep in stock, in the order of their unlocking.
constexpr int staple_kinds[] = {1, 2, 4, 5};
constexpr int staple_units = 10;

struct Creature_gift {
    int kind = 0;
    int units = 0;
    std::optional<Hint> hint_if_unlocked; ///< said in place of the news of its unlocking
};

/// What a milestone brings beside one more floor and its rooms.
struct Milestone {
    int score = 0;
    bool unlocks_rooms = false;
    int creature_places = 0;
    std::size_t staples = std::size(staple_kinds); ///< how many of them are topped up
    Creature_gift creature;
    Cost reward;
    int banked_minutes = 0;
};

// clang-format off
constexpr Numbered<Milestone, milestone_count> milestones{{{
    {.score =   21, .unlocks_rooms = true, .staples = 2, .creature = {4, 20}, .reward = {.bone = 20'000}},
    {.score =   76, .unlocks_rooms = true, .staples = 3, .creature = {5, 20},
                    .reward = {.bone = 20'000, .resentment = 3000}},
    {.score =  200, .unlocks_rooms = true, .creature_places = 2, .reward = {.devilcoin = 50}},
    {.score =  300, .unlocks_rooms = true, .creature_places = 2, .banked_minutes = 2},
    {.score =  400, .unlocks_rooms = true, .creature_places = 2, .creature = {13, 1, Hint::get_dragon_egg}},
    {.score =  500, .unlocks_rooms = true, .creature = {14, 1, Hint::get_dark_shadow}},
    {.score =  600, .unlocks_rooms = true, .creature_places = 2, .reward = {.devilcoin = 50}},
    {.score =  700, .creature_places = 2, .banked_minutes = 2},
    {.score =  800, .creature_places = 2},
    {.score =  900, .creature_places = 2},
    {.score = 1000, .creature_places = 2},
}}};
// clang-format on

void switch_tune(World& world) {
    world.now_bg = world.now_bg == 1 ? 2 : 1;
}

/// The first milestone keeps the tune, the second brings in the other one, and from then on they alternate.
void choose_tune(World& world, int milestone) {
    if (milestone == 2)
        world.now_bg = 2;
    else if (milestone > 2)
        switch_tune(world);
}

void raise_limits(World& world, int creature_places) {
    add_to_count(world.creature.limit_creature, creature_places);
    add_to_count(world.dungeon.limit_floor, 1);
}

/// Gives the hint that tells of the gift, if there is anything to tell.
std::optional<Hint> grant_creatures(Creature& creature, const Milestone& milestone) {
    for (const int kind : std::span(staple_kinds).first(milestone.staples))
        creature.creature_base_stat_arr[kind].grant(staple_units);
    const Creature_gift& gift = milestone.creature;
    if (gift.kind == 0)
        return std::nullopt;
    Creature_base_stat& stock = creature.creature_base_stat_arr[gift.kind];
    const bool was_unlocked = stock.can_use;
    stock.can_use = true;
    stock.grant(gift.units);
    return was_unlocked ? gift.hint_if_unlocked : Hint::unlock_creature;
}

void grant_resources(World& world, Listener& listener, const Cost& amounts) {
    for (const Reward reward :
         {Reward{Resource::bone, amounts.bone}, Reward{Resource::resentment, amounts.resentment},
          Reward{Resource::devilcoin, amounts.devilcoin}}) {
        if (reward.amount == 0)
            continue;
        if (world.show_hint_yn)
            listener.show_reward(reward);
        else
            world.earn(reward);
    }
}

/// The player reads these from the last to the first.
void announce(Listener& listener, const Milestone& milestone, std::optional<Hint> creature_news) {
    if (milestone.unlocks_rooms)
        listener.show_hint(Hint::new_room_unlock);
    if (milestone.creature_places > 0)
        listener.show_hint(Hint::limit_creature_up);
    listener.show_hint(Hint::limit_floor_up);
    if (milestone.banked_minutes > 0)
        listener.show_hint(Hint::get_acc_time_2_m);
    if (creature_news)
        listener.show_hint(*creature_news);
    listener.show_hint(Hint::dungeon_upgrade);
}

void fire_milestone(World& world, Listener& listener, int number) {
    const Milestone& milestone = milestones[number];
    world.unlock_event_arr[number] = 1;
    choose_tune(world, number);
    listener.upgrade_change_bg();

    raise_limits(world, milestone.creature_places);
    world.room.grant_milestone(number);
    const std::optional<Hint> creature_news = grant_creatures(world.creature, milestone);
    grant_resources(world, listener, milestone.reward);
    if (milestone.banked_minutes > 0) {
        world.banked_time.refresh_acc_time(0, milestone.banked_minutes, 0);
        listener.acc_time_changed();
    }
    if (number == milestone_count) {
        world.game_pass_level = first_pass_level;
        listener.show_hint(Hint::game_pass);
    }
    if (world.show_hint_yn)
        announce(listener, milestone, creature_news);
}

void fire_upgrade(World& world, Listener& listener, int number) {
    world.upgrade_event_arr[number] = 1;
    switch_tune(world);
    listener.upgrade_change_bg();
    raise_limits(world, upgrade_creature_places);
    announce(listener, {.creature_places = upgrade_creature_places}, std::nullopt);
}

/// The first event that has not fired, counted from 1; beyond the last if all have.
template <typename Flags>
int first_pending(const Flags& fired) {
    return static_cast<int>(std::ranges::find(fired, 0) - fired.begin()) + 1;
}

} // namespace

void count_score(World& world) {
    Dungeon& dungeon = world.dungeon;
    const int cap = world.passed() ? count_limit : cap_before_passing;
    dungeon.c_dungeon_reputation = std::min(dungeon.dungeon_reputation, cap);
    dungeon.c_dungeon_force = std::min(dungeon.dungeon_force, cap);
    dungeon.dungeon_score = round_up((dungeon.c_dungeon_reputation + dungeon.c_dungeon_force) / 2.0);
    world.adv.adv_design_num =
        least_adv_design_num + round_up(static_cast<double>(dungeon.c_dungeon_reputation) / adv_count_num);
}

void run_unlock_events(World& world, Listener& listener) {
    const int next = first_pending(world.unlock_event_arr);
    if (next <= milestone_count && world.dungeon.dungeon_score >= milestones[next].score)
        fire_milestone(world, listener, next);
}

void run_upgrade_events(World& world, Listener& listener) {
    const int score = world.dungeon.dungeon_score;
    const int next = first_pending(world.upgrade_event_arr);
    if (next <= upgrade_event_count && score >= next * score_per_upgrade)
        fire_upgrade(world, listener, next);
    if (score >= mastery_score)
        world.game_pass_level = std::max(world.game_pass_level, world.game_level);
}

} // namespace quarnel
