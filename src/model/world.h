#pragma once

#include "model/adv.h"
#include "model/banked_time.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/equipment.h"
#include "model/events.h"
#include "model/version.h"

#include <string>
#include <vector>

namespace quarnel {

enum class Language { none = 0, traditional_chinese = 1, simplified_chinese = 2, english = 3 };

constexpr int max_game_level = 6;
constexpr int default_volume = 5;
constexpr int max_volume = 10;

/// The whole state of a game: a plain value that can be copied and compared.
struct World {
    /// A new game with nameless catalogues.
    World() { init_vars({}, false); }

    /// Sets the defaults of a new game or, with `restart_yn`, of a restart, which keeps some progress.
    /// The starting resources and the level cap follow `game_level` as it is now.
    void init_vars(const Catalogue_names& names, bool restart_yn);

    Dungeon dungeon;
    Room room;
    Creature creature;
    Adv adv;
    Equipment equipment;
    By_device_kind<std::vector<Device>> devices;  ///< each list in order of building
    By_doggy_kind<std::vector<qn_doggy>> doggies; ///< likewise

    /// For each floor from 0, the ids of the adventurers on it in order of arrival.
    std::vector<std::vector<int>> floor_people_no_arr;
    int adv_idd = 0;           ///< the last adventurer id given out
    int trace_idd = 0;         ///< the adventurer being followed, or 0; not saved
    int now_eq_reputation = 0; ///< the part of the reputation that comes from laid items

    Scrambled bone_num;
    Scrambled soul_num;
    Scrambled resentment_num;
    Scrambled devilcoin_num;
    Banked_time banked_time;

    // Progress. An event's entry is 0 until it has come, then 1.
    int game_level = 2;      ///< the difficulty, 1 to 6
    int game_pass_level = 0; ///< 0 until the game is passed, then 3 to 6
    Numbered<int, sp_event_count, Sp_event> sp_event_arr;
    Numbered<int, milestone_count> unlock_event_arr;
    Numbered<int, upgrade_event_count> upgrade_event_arr;
    Numbered<int, adv_class_count> pro_event_arr; ///< the first arrival of each class

    // Statistics over all games.
    int creature_create = 0;
    int adv_kills = 0;
    int adv_escape = 0;
    int trap_trigger = 0;
    int doggy_dead = 0;
    int highest_reputation = 0;
    int highest_force = 0;

    // The player's settings.
    Language which_lang = Language::none;
    std::string text_dungeon_name;
    int now_bg = 0; ///< the dungeon tune, 1 or 2; 0 until the main screen first opens
    int vocontrol_sound = default_volume;
    int vocontrol_music = default_volume;
    int limit_adv = 0; ///< the most adventurers present at once
    bool show_hint_yn = true;
    bool show_eq_hint_yn = true;
    bool area_detail_on_yn = true;     ///< picking a room kind opens its page before building
    bool creature_detail_on_yn = true; ///< likewise for a creature kind
    bool rank_yn = false;              ///< the player has agreed to rate the game

    // The version of the save that was loaded.
    int last_version_num_1 = 1;
    int last_version_num_2 = 0;
    int last_version_num_3 = 0;

    int last_version() const {
        return version_number(last_version_num_1, last_version_num_2, last_version_num_3);
    }

    bool passed() const { return game_pass_level > 0; }

    /// The factor that the difficulty puts on a newcomer's hit points, attack and defence.
    double adv_adj_num() const;

    /// The rivals that the ranking shows now.
    const Rivals& rivals() const { return dungeon.other_dungeon_arr[passed() ? 2 : 1]; }

    /// What an adventurer's item gives it; 0 if it carries none.
    int carried(const qn_advanturer& adventurer, Adv_effect effect) const {
        return equipment.eq_arr[adventurer.eq].adv_effects[effect];
    }

    /// True when the occasion comes for the first time, which it records.
    bool first_time(Sp_event event);

    // Resources.

    Scrambled& resource(Resource kind);
    const Scrambled& resource(Resource kind) const;
    bool can_afford(const Cost& cost) const;

    /// Pays the whole cost, or pays nothing and returns false.
    bool try_pay(const Cost& cost);

    /// Adds to a resource, which cannot overflow however much comes in before the next `cap_resources`.
    void earn(Reward reward);

    /// Lowers each resource that is above `resource_cap` to it.
    void cap_resources();

    // The grid.

    qn_dungeon& cell(Place at) { return dungeon.cell(at); }
    const qn_dungeon& cell(Place at) const { return dungeon.cell(at); }

    /// The kind of the room that stands on a cell.
    const Area& area_at(Place at) const { return room.area_arr[cell(at).area_sort]; }

    /// Digs a floor of rock below the deepest, and raises `max_floor`. References to cells do not survive it.
    void add_floor();

    /// Adds a room kind's floor-wide effects to every cell of a floor, or takes them off.
    void set_dungeon_area_data(Op op, int floor, Room_kind kind);

    /// Makes an item's effects the cell's own, or clears the cell's own.
    void set_dungeon_area_data(Op op, Place at, int item);

    /// Takes the cell's item, if it has one, out with its effects and reputation. Its owner does not change.
    void remove_area_eq(Place at);

    /// Adds an adventurer to the list of the floor that it stands on, or takes it off.
    void refresh_floor_people(Op op, const qn_advanturer& adventurer);

    // Force and reputation. These keep `highest_force` and `highest_reputation` too.

    /// Counts `amount` units of a kind in or out: levels for a trap, star times level for a creature.
    void dungeon_force_count(Op op, Force_kind kind, int amount);

    /// Counts the whole share of one creature, one device, or one switched-on doggy in or out.
    void dungeon_force_count(Op op, const qn_creature& placed);
    void dungeon_force_count(Op op, Device_kind kind, const Device& device);
    void dungeon_force_count(Op op, Doggy_kind kind);

    /// Counts the force afresh from all that is placed.
    void recount_force();

    /// `number` is the item that comes or goes, or the satisfaction of an adventurer who leaves alive (add).
    /// The decay (remove) takes 1, but never what the laid items give.
    void dungeon_reputation_count(Op op, Reputation_kind kind, int number = 0);

    // Creature hit points.

    /// Its `max_hp` with the bonuses of its role and its cell.
    int full_hp(const qn_creature& owned) const;

    /// Its hit points as a fraction of full.
    double count_hp_rate(const qn_creature& owned) const;

    /// Sets its hit points to a fraction of full. A fraction above 0 leaves at least 1.
    void reset_hp(qn_creature& owned, double hp_rate) const;

    /// Runs a change of a creature's place or role, keeping its hit points at the same fraction of full.
    template <typename Change>
    void keeping_hp_rate(qn_creature& owned, Change change) {
        const double hp_rate = count_hp_rate(owned);
        change();
        reset_hp(owned, hp_rate);
    }

    bool operator==(const World&) const = default;
};

} // namespace quarnel
