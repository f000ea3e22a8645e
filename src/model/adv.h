#pragma once

#include "model/catalogue_names.h"
#include "model/place.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quarnel {

constexpr int escape_rate = 15;   ///< per cent of newcomers who are escape-minded
constexpr int adv_count_num = 10; ///< the reputation that draws one more adventurer
constexpr int max_adv_idd = 100'000'000;

enum class Adv_state {
    exploring = 0,
    killed = 1,  ///< in this tick
    dead = 2,    ///< taken out at the next removal pass
    fleeing = 3, ///< leaving by light
    fled = 4,    ///< taken out at the next removal pass
    feared = 5,
};

/// An adventurer's map of the cells that it has entered.
class Known_cells {
public:
    /// False for a floor that has no map yet.
    bool knows(Place place) const {
        return place.floor < floor_count() && (floors_[place.floor] & bit_of(place)) != 0;
    }

    void mark(Place place);

    /// Starts a blank map of the floor, in place of any that it had.
    void start_floor(int floor);

    /// The map covers the floors from 0 to one below this number.
    int floor_count() const { return static_cast<int>(floors_.size()); }

    bool operator==(const Known_cells&) const = default;

private:
    static std::uint32_t bit_of(Place place) { return 1U << ((place.x - 1) * dungeon_height + place.y - 1); }

    std::vector<std::uint32_t> floors_;
};

/// An adventurer class of the catalogue, or one adventurer inside the dungeon.
struct qn_advanturer {
    int idd = 0; ///< its identity, since its position in the list shifts
    int pro = 0; ///< its class
    std::string namee;
    int star = 0;
    int hp = 0; ///< may be below 0 once it is dead
    int max_hp = 0;
    int atk = 0;
    int def = 0;
    int hp_adv = 0; ///< growth for each level, as are the next two
    int atk_adv = 0;
    int def_adv = 0;
    int bone = 0;       ///< the base of the bones that it leaves
    int sati = 0;       ///< satisfaction gathered
    int sati_point = 0; ///< the satisfaction at which it is content
    int lv = 0;
    int eq = 0; ///< the item that it carries, or 0
    Place at;
    int at_order = 0;       ///< the slot that it holds in its cell
    bool escape_yn = false; ///< may leave by light once content
    Adv_state stat = Adv_state::exploring;
    int max_floor = 0;        ///< the deepest floor that it has reached
    std::vector<Place> route; ///< its way back, as a stack with its own cell on top
    bool random_move = false; ///< it has lost its route and wanders
    Known_cells know_yn_arr;

    /// Whether it still moves and meets rooms.
    bool active() const { return hp > 0 && (stat == Adv_state::exploring || stat == Adv_state::feared); }
    bool satisfied() const { return sati >= sati_point; }

    bool operator==(const qn_advanturer&) const = default;
};

/// The catalogue of adventurer classes and the adventurers inside the dungeon.
struct Adv {
    Numbered<qn_advanturer, adv_class_count> adv_base_arr;
    std::vector<qn_advanturer> adv_arr; ///< in order of arrival
    int adv_design_num = 0;             ///< how many the reputation draws; set by each tick

    void init_vars(const Catalogue_names& names);

    /// The adventurer with this id, or null.
    const qn_advanturer* find(int idd) const;

    bool operator==(const Adv&) const = default;
};

} // namespace quarnel
