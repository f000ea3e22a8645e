#pragma once

#include "model/numbered.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace quarnel {

/// What acts in a cell: `c_` on creatures, `t_` on traps and the other devices, `d_` on doggies.
/// The value is the code that numbers the icon and the explanation.
enum class Effect {
    c_atk = 1,
    c_def,
    c_hp,
    c_exp,
    c_plus_damage,
    c_minu_damage,
    c_dead,    ///< the chance that a blow kills at once
    c_vampire, ///< the share of the damage dealt that heals
    c_recover, ///< the share of full hit points healed at each healing step
    t_plus_damage,
    t_restore,  ///< shortens the recharge
    t_resource, ///< cheapens the recharge
    d_plus_damage,
    d_restore,
    d_resource,
};

/// What an item gives the adventurer who carries it.
enum class Adv_effect {
    a_atk = 1,
    a_def,
    a_hp,
    a_plus_damage,
    a_minu_damage,
    a_dead,
    a_vampire,
    a_t_minu_damage, ///< lowers the damage taken from traps
};

using Effects = Numbered<int, number_of(Effect::d_resource), Effect>;
using Adv_effects = Numbered<int, number_of(Adv_effect::a_t_minu_damage), Adv_effect>;

/// One effect of either family, as the panels list it.
struct Effect_value {
    int code = 0;
    int value = 0;

    /// In both families attack and defence are points, and all the rest percentages.
    bool is_percentage() const { return code > number_of(Effect::c_def); }

    bool operator==(const Effect_value&) const = default;
};

/// The effects above 0, in code order.
template <int Count, typename Code>
std::vector<Effect_value> get_effect_arr(const Numbered<int, Count, Code>& effects) {
    std::vector<Effect_value> listed;
    for (int code = 1; code <= Count; ++code)
        if (effects[code] > 0)
            listed.push_back({code, effects[code]});
    return listed;
}

/// Lets a catalogue table name only the effects that a row has.
template <int Count, typename Code>
struct Listed : Numbered<int, Count, Code> {
    constexpr Listed() = default;
    constexpr Listed(std::initializer_list<std::pair<Code, int>> values) {
        for (const auto& value : values)
            (*this)[value.first] = value.second;
    }
};

using Listed_effects = Listed<Effects::count(), Effect>;
using Listed_adv_effects = Listed<Adv_effects::count(), Adv_effect>;

} // namespace quarnel
