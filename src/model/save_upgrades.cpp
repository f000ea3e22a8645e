/*
 * Brings an older world up to date by running the steps of one table in order, each only for saves
 * from before its version. An old save passes through every later step as well, so a step may
 * build on, or overwrite, what an earlier one left. The gift kinds are unlocked last and for every
 * save, because some steps rewrite `can_use`.
 */
#include "model/save_upgrades.h"

#include "model/arithmetic.h"
#include "model/world.h"

#include <algorithm>

namespace quarnel {
namespace {

// The catalogues as they stood before 1.0.17.
constexpr int early_room_kinds = 52;
constexpr int early_creature_kinds = 19;

/// Milestones 1 and 2 each unlock a creature kind.
constexpr Numbered<int, 2> milestone_creatures{{4, 5}};

bool reached(const World& world, int milestone) {
    return world.unlock_event_arr[milestone] == 1;
}

// The event is a template argument so that each use is a plain function taking only the world, as
// `Step` stores.
template <Sp_event event>
void show_again(World& world) {
    world.sp_event_arr[event] = 0;
}

// Milestones 1 to 6 keep their state, so for these saves `recount_room_grants` later replays at
// most those six.
void clear_later_events(World& world) {
    show_again<Sp_event::rate_prompt>(world);
    show_again<Sp_event::adventurer_drop>(world);
    for (int milestone = 7; milestone <= milestone_count; ++milestone)
        world.unlock_event_arr[milestone] = 0;
}

// `free_num` stays as it is, so these units last only until `Stock::reset` next rebuilds `num`.
void add_corridors_and_rock(World& world) {
    for (const Room_kind kind : {Room_kind::corridor, Room_kind::rock})
        world.room.area_stat_arr[kind].num += 150;
}

void recount_creature_grants(World& world) {
    constexpr int units = 50;
    auto& stocks = world.creature.creature_base_stat_arr;
    for (int kind = 1; kind <= early_creature_kinds; ++kind)
        stocks[kind].free_num.set(kind <= 2 ? units : 0);
    // Must follow the loop above, which sets kinds 4 and 5 to 0: an unlocked kind 4 ends with 50,
    // a locked one with 0.
    for (const int kind : milestone_creatures)
        if (stocks[kind].can_use)
            stocks[kind].free_num.set(units);
}

/// Replays the grants on a copy, since the units in stock must stay as they are.
void recount_room_grants(World& world) {
    Room replay = world.room;
    for (const Area& area : replay.area_arr)
        replay.area_stat_arr[area.no].free_num.set(starter_units(area));
    for (int milestone = 1; milestone <= milestone_count; ++milestone)
        if (reached(world, milestone))
            replay.grant_milestone(milestone);
    // Kinds from 53 on are left out, as `add_later_kinds` resets them for the same saves.
    for (int kind = 1; kind <= early_room_kinds; ++kind) {
        world.room.area_stat_arr[kind].free_num = replay.area_stat_arr[kind].free_num;
        world.room.area_stat_arr[kind].can_use = replay.area_stat_arr[kind].can_use;
    }
}

void empower_later_generals(World& world) {
    for (qn_creature& owned : world.creature.creature_arr) {
        owned.dead_time = 0;
        if (owned.boss >= 3) {
            owned.add_hp = 100;
            // Each run multiplies again, 100 to 130 to 169, so a save must pass here only once.
            owned.atk = round_up(owned.atk * 1.3);
            owned.def = round_up(owned.def * 1.3);
        }
    }
}

// Must come before `grant_level_gates`: kinds 53 and 54 lie in this range and would be locked
// again.
void add_later_kinds(World& world) {
    for (int kind = early_room_kinds + 1; kind <= room_kind_count; ++kind)
        world.room.area_stat_arr[kind] = {};
    for (int kind = early_creature_kinds + 1; kind <= creature_kind_count; ++kind)
        world.creature.creature_base_stat_arr[kind] = {};
}

void grant_level_gates(World& world) {
    const auto grant = [&](int milestone, Room_kind kind) {
        Area_stat& stock = world.room.area_stat_arr[kind];
        if (world.passed() || !reached(world, milestone) || stock.can_use)
            return;
        // Clearing first drops bought units too, so `open_with` leaves exactly 10 in `num`.
        stock = {};
        stock.open_with(10);
    };
    grant(2, Room_kind::low_level_gate);
    grant(3, Room_kind::high_level_gate);
}

void cap_hit_points(World& world) {
    for (qn_creature& owned : world.creature.creature_arr)
        owned.hp = std::min(owned.hp, world.full_hp(owned));
}

void recount_force(World& world) {
    world.recount_force();
}

void reset_lv_limit(World& world) {
    world.creature.lv_limit = lv_limit_for(world.passed(), world.game_level);
}

void rescale_experience(World& world) {
    // The product is a double, so 30,000,000 gives 3,000,000,000, beyond a 32-bit int, before
    // `to_int` converts it. `mend_wrapped_experience` bounds the result in a later step.
    for (qn_creature& owned : world.creature.creature_arr)
        owned.expp = to_int(owned.expp * 100.0);
}

void clear_adventurers(World& world) {
    world.dungeon.lay_out_surface();
    for (Floor& floor : world.dungeon.dungeon_arr)
        for (auto& column : floor)
            for (qn_dungeon& cell : column)
                cell.space_arr = all_slots_free;
    world.adv.adv_arr.clear();
    world.floor_people_no_arr.assign(world.dungeon.dungeon_arr.size(), {});
    // With the adventurers gone, none of them can hold an item in `eq`, so each one without
    // `have_yn` returns to their stock.
    for (qn_equipment_stat& item : world.equipment.eq_stat_arr)
        if (!item.have_yn)
            item.adv_stock_yn = true;
}

void mend_wrapped_experience(World& world) {
    for (qn_creature& owned : world.creature.creature_arr)
        owned.expp = std::clamp(owned.expp, 0, count_limit);
}

void unlock_milestone_creatures(World& world) {
    for (int milestone = 1; milestone <= milestone_creatures.count(); ++milestone) {
        Creature_base_stat& stock = world.creature.creature_base_stat_arr[milestone_creatures[milestone]];
        // Milestone 1 stands for kind 4 and milestone 2 for kind 5. A kind already open gets no
        // further units.
        if (reached(world, milestone) && !stock.can_use) {
            stock.can_use = true;
            stock.free_num += 20;
        }
    }
}

void unlock_gift_kinds(World& world) {
    for (const int kind : gift_room_kinds)
        world.room.area_stat_arr[kind].can_use = true;
    for (const int kind : gift_creature_kinds)
        world.creature.creature_base_stat_arr[kind].can_use = true;
}

struct Step {
    int before_version; ///< the first version whose saves do not need it
    void (*apply)(World&);
};

// Some changes of format need no step. The reader scrambles the plain counters of saves before 1.0.7; a key
// that came later keeps its new-game default; and older forms of the adventurers' maps and floor lists go
// when the adventurers are cleared.
constexpr Step steps[] = {
    {10009, clear_later_events},
    {10010, add_corridors_and_rock},
    {10016, show_again<Sp_event::promotion>},
    {10016, recount_creature_grants},
    {10016, recount_room_grants},
    {10017, empower_later_generals},
    {10017, add_later_kinds},
    {10018, grant_level_gates},
    {10024, show_again<Sp_event::dead_creature>},
    {10033, show_again<Sp_event::settings>},
    {10033, cap_hit_points},
    {force_kept_since, recount_force},
    {10048, reset_lv_limit},
    {10050, rescale_experience},
    {adventurers_kept_since, clear_adventurers},
    {10057, show_again<Sp_event::advert_reward>},
    {10058, mend_wrapped_experience},
    {10060, unlock_milestone_creatures},
};

} // namespace

void upgrade_save(World& world) {
    // The comparison is strict: a save from 10016 skips the steps marked 10016, and one from 10055
    // runs only the last three.
    for (const Step& step : steps)
        if (world.last_version() < step.before_version)
            step.apply(world);
    unlock_gift_kinds(world);
}

} // namespace quarnel
