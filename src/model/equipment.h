#pragma once

#include "model/catalogue_names.h"
#include "model/effects.h"
#include "model/place.h"

#include <array>
#include <string>

namespace quarnel {

/// The per cent chance that a newcomer entitled to an item brings one.
constexpr int eq_rate = 5;

/// One item of the catalogue.
struct qn_equipment {
    int star = 0;
    std::string namee;
    Effects effects;         ///< on the cell where it lies
    Adv_effects adv_effects; ///< on the adventurer who carries it

    bool operator==(const qn_equipment&) const = default;
};

/// Where an item is. Each exists once: in the pool, carried, owned, or owned and laid in a cell.
struct qn_equipment_stat {
    Place at;
    bool know_yn = false;     ///< the player has seen it
    bool have_yn = false;     ///< the player owns it
    bool adv_stock_yn = true; ///< it is in the pool that newcomers draw from

    bool laid() const { return at.in_dungeon(); }

    bool operator==(const qn_equipment_stat&) const = default;
};

struct Equipment {
    /// By item number. Entry 0 is "no item", whose effects are all 0.
    std::array<qn_equipment, item_count + 1> eq_arr;
    Numbered<qn_equipment_stat, item_count> eq_stat_arr;

    void init_vars(const Catalogue_names& names);

    bool operator==(const Equipment&) const = default;
};

} // namespace quarnel
