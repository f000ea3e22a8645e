#pragma once

#include "model/room.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quarnel {

/// How many adventurers fit into one cell.
constexpr int slots_per_cell = 10;

using Slots = Numbered<bool, slots_per_cell>;

constexpr Slots all_slots_free = [] {
    Slots slots;
    slots.entries.fill(true);
    return slots;
}();

/// One cell of one floor.
struct qn_dungeon {
    Room_kind area_sort = Room_kind::rock;
    int eq = 0;                       ///< the item laid here, or 0
    Slots space_arr = all_slots_free; ///< the adventurer slots, true while free
    bool destroy_yn = false;          ///< the room can be broken
    int room_hp = 0;
    int room_max_hp = 0;
    Effects area_effects;  ///< those of the item laid here
    Effects floor_effects; ///< the sum over the effect rooms that stand on this floor

    /// The value that acts in this cell.
    int sum(Effect effect) const { return area_effects[effect] + floor_effects[effect]; }

    bool broken() const { return destroy_yn && room_hp <= 0; }

    /// The lowest free adventurer slot.
    std::optional<int> free_slot() const;

    /// The ticks that a recharge or a return takes here; at least 1.
    int restore_time(Device_kind kind) const;
    int restore_time(Doggy_kind kind) const;

    /// What a recharge or a return costs here.
    Cost restore_cost(Device_kind kind, int lv) const;
    Cost restore_cost(Doggy_kind kind) const;

    bool operator==(const qn_dungeon&) const = default;
};

/// The cells of a floor by x and y. Column 0 and row 0 are never played, and never hold an effect.
using Floor = std::array<std::array<qn_dungeon, dungeon_height + 1>, dungeon_width + 1>;

/// A rival of the ranking.
struct qn_other_dungeon {
    std::string namee;
    int no = 0;
    int reputation = 0;
    int force = 0;

    bool operator==(const qn_other_dungeon&) const = default;
};

using Rivals = Numbered<qn_other_dungeon, rivals_per_tier>;

/// The grid of floors and the dungeon's standing.
struct Dungeon {
    std::vector<Floor> dungeon_arr; ///< floors 0 to `max_floor`
    Numbered<Rivals, rival_tier_count> other_dungeon_arr;
    int max_floor = 1;        ///< the deepest floor; `World::add_floor` raises it
    int now_floor = 1;        ///< the floor on show
    int limit_floor = 0;      ///< floors earned
    int limit_floor_shop = 0; ///< floors bought
    int dungeon_score = 0;
    int dungeon_reputation = 0;   ///< changed only by `World::dungeon_reputation_count`
    int dungeon_force = 0;        ///< changed only by `World::dungeon_force_count`
    int c_dungeon_reputation = 0; ///< as the score counts it; set by each tick
    int c_dungeon_force = 0;      ///< likewise

    void init_vars(const Catalogue_names& names, Start start);

    qn_dungeon& cell(Place at) { return dungeon_arr[at.floor][at.x][at.y]; }
    const qn_dungeon& cell(Place at) const { return dungeon_arr[at.floor][at.x][at.y]; }

    /// Makes floor 0 all corridor, with the stair down to the entrance.
    void lay_out_surface();

    /// The deepest floor that may be dug.
    int deepest_allowed() const { return limit_floor + limit_floor_shop; }

    bool operator==(const Dungeon&) const = default;
};

} // namespace quarnel
