/*
 * Keeps the game state consistent as things are paid for, built, laid and moved. Force and
 * reputation are running totals: each change adds or subtracts a share, so whatever is counted in
 * must be counted out with the same numbers. Both feed highest values that this code only raises.
 * The difficulty table scales the starting resources, and the kind of start decides how much
 * progress is cleared. Taking an item off a cell goes through the reputation and effect methods,
 * so that all three stay in step.
 */
#include "model/world.h"

#include "model/arithmetic.h"

#include <algorithm>
#include <utility>

namespace quarnel {
namespace {

struct Difficulty {
    double adv_adj_num;
    int resource_factor;
};

// Level 2, the default, has factors of 1; level 4 starts with 7000 * 3 = 21000 bone.
constexpr Numbered<Difficulty, max_game_level> difficulties{
    {{{0.5, 1}, {1, 1}, {1.5, 1}, {3, 3}, {6, 6}, {12, 15}}}};

constexpr Cost starting_resources{.bone = 7000, .soul = 5000, .resentment = 100, .devilcoin = 50};
constexpr int starting_limit_adv = 50;
constexpr int starting_banked_minutes = 2;
constexpr int sati_per_reputation = 10;

// Indexed by `Resource`, so the order here must match the order of its enumerators.
constexpr Numbered<Scrambled World::*, 4, Resource> resource_fields{
    {&World::bone_num, &World::soul_num, &World::resentment_num, &World::devilcoin_num}};

constexpr int sign_of(Op op) {
    return op == Op::add ? 1 : -1;
}

constexpr int weight_of(Force_kind kind) {
    switch (kind) {
    case Force_kind::creature: return creature_force;
    case Force_kind::trap: return trap_lv_force;
    case Force_kind::deadly_trap: return deadly_trap_lv_force;
    case Force_kind::fear_trap: return fear_trap_force;
    case Force_kind::doggy:
    case Force_kind::doggy_2: return doggy_force;
    case Force_kind::none: break;
    }
    return 0;
}

void set_starting_resources(World& world) {
    const int factor = difficulties[world.game_level].resource_factor;
    world.bone_num.set(starting_resources.bone * factor);
    world.soul_num.set(starting_resources.soul * factor);
    world.resentment_num.set(starting_resources.resentment * factor);
}

/// Resets the part of the player's progress that `start` does not keep.
void reset_progress(World& world, Start start) {
    if (start == Start::new_game) {
        world.limit_adv = starting_limit_adv;
        world.devilcoin_num.set(starting_resources.devilcoin);
        world.banked_time = {};
        world.sp_event_arr = {};
    }
    if (start != Start::restart_after_passing)
        world.unlock_event_arr = {};
    world.upgrade_event_arr = {};
    world.pro_event_arr = {};

    // Comes after the clearing above, so a new game gets the 2 minutes, while a restart with more
    // banked time keeps it.
    const Banked_time least{.acc_time_m = Scrambled(starting_banked_minutes)};
    if (world.banked_time.total_seconds() < least.total_seconds())
        world.banked_time = least;
}

} // namespace

void World::init_vars(const Catalogue_names& names, bool restart_yn) {
    const Start restart = passed() ? Start::restart_after_passing : Start::restart_before_passing;
    const Start start = restart_yn ? restart : Start::new_game;

    show_hint_yn = show_eq_hint_yn = true;
    area_detail_on_yn = creature_detail_on_yn = true;
    set_starting_resources(*this);
    reset_progress(*this, start);

    creature.init_vars(names, start, game_level);
    room.init_vars(names, start);
    dungeon.init_vars(names, start);
    adv.init_vars(names);
    equipment.init_vars(names);
    devices = {};
    doggies = {};
    // Sized after `dungeon.init_vars`, so that there is one empty list for each entry of
    // `dungeon_arr`.
    floor_people_no_arr.assign(dungeon.dungeon_arr.size(), {});
    now_eq_reputation = 0;
}

double World::adv_adj_num() const {
    return difficulties[game_level].adv_adj_num;
}

bool World::first_time(Sp_event event) {
    if (sp_event_arr[event] != 0)
        return false;
    sp_event_arr[event] = 1;
    return true;
}

Scrambled& World::resource(Resource kind) {
    return this->*resource_fields[kind];
}

const Scrambled& World::resource(Resource kind) const {
    return this->*resource_fields[kind];
}

bool World::can_afford(const Cost& cost) const {
    return bone_num.get() >= cost.bone && soul_num.get() >= cost.soul &&
           resentment_num.get() >= cost.resentment && devilcoin_num.get() >= cost.devilcoin;
}

bool World::try_pay(const Cost& cost) {
    if (!can_afford(cost))
        return false;
    bone_num -= cost.bone;
    soul_num -= cost.soul;
    resentment_num -= cost.resentment;
    devilcoin_num -= cost.devilcoin;
    return true;
}

void World::earn(Reward reward) {
    int amount = resource(reward.kind).get();
    add_to_count(amount, reward.amount);
    resource(reward.kind).set(amount);
}

void World::cap_resources() {
    for (const Resource kind : resource_kinds)
        resource(kind).set(std::min(resource(kind).get(), resource_cap));
}

// The two vectors must stay the same length, because a floor's number picks its list of people.
void World::add_floor() {
    dungeon.dungeon_arr.emplace_back();
    floor_people_no_arr.emplace_back();
    ++dungeon.max_floor;
}

void World::set_dungeon_area_data(Op op, int floor, Room_kind kind) {
    if (floor < 1 || floor > dungeon.max_floor)
        return;
    const Effects& effects = room.area_arr[kind].floor_effects;
    // A removal subtracts what the room kind gives now, so its effects must not change between the
    // adding and the removal.
    for (const Place at : places_on(floor))
        for (int code = 1; code <= Effects::count(); ++code)
            add_to_count(cell(at).floor_effects[code], sign_of(op) * effects[code]);
}

void World::set_dungeon_area_data(Op op, Place at, int item) {
    // Replaces rather than adds, so a cell holds one item's effects at most; a removal ignores
    // `item`.
    cell(at).area_effects = op == Op::add ? equipment.eq_arr[item].effects : Effects{};
}

void World::remove_area_eq(Place at) {
    const int item = std::exchange(cell(at).eq, 0);
    if (item == 0)
        return;
    dungeon_reputation_count(Op::remove, Reputation_kind::item, item);
    set_dungeon_area_data(Op::remove, at, item);
    equipment.eq_stat_arr[item].at = nowhere;
}

// Goes by `adventurer.at.floor`, so take an adventurer off the list before changing its floor, and
// add it after.
void World::refresh_floor_people(Op op, const qn_advanturer& adventurer) {
    std::vector<int>& people = floor_people_no_arr[adventurer.at.floor];
    if (op == Op::add) {
        people.push_back(adventurer.idd);
        return;
    }
    const auto last = std::find(people.rbegin(), people.rend(), adventurer.idd);
    // `std::next(last).base()` is the forward iterator to the element that `last` points at. With
    // {4, 7, 4}, removing 4 leaves {4, 7}.
    if (last != people.rend())
        people.erase(std::next(last).base());
}

void World::dungeon_force_count(Op op, Force_kind kind, int amount) {
    // Widened to 64 bits before multiplying, so that a large amount times its weight can't
    // overflow an int.
    add_to_count(dungeon.dungeon_force, std::int64_t{amount} * weight_of(kind) * sign_of(op));
    highest_force = std::max(highest_force, dungeon.dungeon_force);
}

void World::dungeon_force_count(Op op, const qn_creature& placed) {
    dungeon_force_count(op, Force_kind::creature, placed.star * placed.lv);
}

void World::dungeon_force_count(Op op, Device_kind kind, const Device& device) {
    dungeon_force_count(op, device_rules[kind].force_kind, device_rules[kind].force_amount * device.lv);
}

void World::dungeon_force_count(Op op, Doggy_kind kind) {
    dungeon_force_count(op, doggy_rules[kind].force_kind, doggy_rules[kind].force_amount);
}

void World::recount_force() {
    // Starts from zero and goes through the same overloads as the single changes, so both ways
    // agree on each share.
    dungeon.dungeon_force = 0;
    for (const qn_creature& owned : creature.creature_arr)
        if (owned.placed())
            dungeon_force_count(Op::add, owned);
    for (const Device_kind kind : device_kinds)
        for (const Device& device : devices[kind])
            dungeon_force_count(Op::add, kind, device);
    for (const Doggy_kind kind : doggy_kinds)
        for (const qn_doggy& doggy : doggies[kind])
            if (doggy.open_yn)
                dungeon_force_count(Op::add, kind);
}

void World::dungeon_reputation_count(Op op, Reputation_kind kind, int number) {
    int& reputation = dungeon.dungeon_reputation;
    if (kind == Reputation_kind::item) {
        // An item counts in both totals, so the decay below can tell what part of the reputation
        // it must leave.
        const int share = sign_of(op) * equipment.eq_arr[number].star * eq_reputation;
        add_to_count(now_eq_reputation, share);
        add_to_count(reputation, share);
    } else if (kind == Reputation_kind::adventurer && op == Op::add) {
        // A satisfaction of 27 gives 27 / 10 = 2.7, rounded to 3; integer division would give 2.
        add_to_count(reputation, nearest(static_cast<double>(number) / sati_per_reputation));
    } else if (kind == Reputation_kind::decay && op == Op::remove && reputation > now_eq_reputation) {
        --reputation;
    }
    highest_reputation = std::max(highest_reputation, reputation);
}

// The percentages are summed before they are applied: a `max_hp` of 200 with 10 from `add_hp` and
// 15 from the cell gives 200 + 25% = 250. Since the cell counts, moving a creature can change the
// result.
int World::full_hp(const qn_creature& owned) const {
    return owned.max_hp + percent_of(owned.max_hp, owned.add_hp + cell(owned.at).sum(Effect::c_hp));
}

double World::count_hp_rate(const qn_creature& owned) const {
    return static_cast<double>(owned.hp) / full_hp(owned);
}

void World::reset_hp(qn_creature& owned, double hp_rate) const {
    // 0.001 of 250 is 0.25, which rounds to 0, so the minimum of 1 keeps a living creature alive;
    // only a fraction of 0 or less gives 0.
    owned.hp = hp_rate > 0 ? std::max(1, nearest(hp_rate * full_hp(owned))) : 0;
}

} // namespace quarnel
