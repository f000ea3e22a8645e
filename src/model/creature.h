#pragma once

#include "model/catalogue_names.h"
#include "model/place.h"
#include "model/resources.h"
#include "model/stock.h"

#include <string>
#include <vector>

namespace quarnel {

constexpr int creature_revival_time = 180; ///< ticks for every five levels
constexpr int creature_restore_time = 20;  ///< ticks between two healing steps
constexpr int creature_restore_rate = 4;   ///< per cent healed at each step while not placed
constexpr int creature_damage = 1;         ///< the factor on a creature's blows

/// The values of `qn_creature::boss`. The slots between the last boss and `boss_slot_count` are the generals.
constexpr int no_boss = 0;
constexpr int last_boss = 1;
constexpr int boss_slot_count = 5;

/// A creature kind of the catalogue, or one creature that the player owns.
struct qn_creature {
    int star = 0;
    int sortt = 0; ///< its kind
    int pic = 0;
    std::string namee;
    int hp = 0;     ///< 0 while it is dead
    int max_hp = 0; ///< without bonuses; see `World::full_hp`
    int add_hp = 0; ///< per cent more hit points from its boss role
    int atk = 0;
    int def = 0;
    bool shop_yn = false;
    int hp_adv = 0; ///< growth at each level, as are the next two
    int atk_adv = 0;
    int def_adv = 0;
    int boss = no_boss;
    int syn_class = 0;  ///< 1 for a base kind, 2 or 3 for the result of a synthesis
    int syn_couple = 0; ///< the kind that it pairs with, or 0
    int syn_target = 0; ///< the kind that the pair yields, or 0
    int lv = 0;
    int expp = 0;
    Cost cost; ///< of creating one, and of reviving it after the wait
    Place at;
    int at_order = 0;     ///< its slot in the room; 0 while not placed
    int running_time = 0; ///< ticks counted towards the next healing step or, while dead, the revival
    int dead_time = 0;    ///< how often it has been killed

    bool alive() const { return hp > 0; }
    bool placed() const { return at.in_dungeon(); }

    /// The ticks that it stays dead.
    int revival_wait() const;

    bool operator==(const qn_creature&) const = default;
};

/// The catalogue of creature kinds, the stock of each, and the creatures that the player owns.
struct Creature {
    Numbered<qn_creature, creature_kind_count> creature_base_arr;
    Numbered<Creature_base_stat, creature_kind_count> creature_base_stat_arr;
    std::vector<qn_creature> creature_arr;
    int limit_creature = 0;      ///< places earned in play
    int limit_creature_shop = 0; ///< places bought
    int lv_limit = 0;            ///< the level cap

    void init_vars(const Catalogue_names& names, Start start, int game_level);

    /// A new creature of the kind: level 1, not placed, at full hit points.
    qn_creature get_creature_value(int kind) const;

    /// How many creatures the player may own.
    int capacity() const { return limit_creature + limit_creature_shop; }

    bool operator==(const Creature&) const = default;
};

/// The kinds that are unlocked in every game, with `gift_units` each.
constexpr int gift_creature_kinds[] = {16, 17};

/// The level cap: 10 until the game has been passed, and then set by the difficulty.
int lv_limit_for(bool passed, int game_level);

} // namespace quarnel
