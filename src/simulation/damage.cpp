/*
 * Works out what one blow takes off. Attack and defence meet in clash, a factor for the kind of
 * attacker may follow, and blow applies the percentages and the minimum. Creatures, dogs and traps
 * draw their bonuses from the cell they stand in, adventurers from what they carry. Nothing is
 * changed until a caller applies the number, for adventurers through wound.
 */
#include "simulation/damage.h"

#include "model/arithmetic.h"

#include <algorithm>

namespace quarnel {
namespace {

using enum Effect;
using enum Adv_effect;

/// `plus_damage` is the attacker's percentage less the defender's.
int blow(double base, int plus_damage) {
    // With 20 for the attacker and 50 for the defender, 70 percent of the base is left. A
    // difference of -100 or lower would leave nothing or less, hence the floor of 1.
    return std::max(1, percent_of(base, 100 + plus_damage));
}

double clash(double atk, double def) {
    // Defence weakens a blow without ever cancelling it: 30 against 10 gives 900 / 40 = 22.5, and
    // equal values give half the attack.
    return atk * atk / (atk + def);
}

int armed_atk(const World& world, const qn_advanturer& adventurer) {
    return adventurer.atk + world.carried(adventurer, a_atk);
}

int armed_def(const World& world, const qn_advanturer& adventurer) {
    return adventurer.def + world.carried(adventurer, a_def);
}

} // namespace

int get_damage(const World& world, Dice& dice, const qn_creature& attacker, const qn_advanturer& target) {
    const qn_dungeon& cell = world.cell(attacker.at);
    // A killing blow is returned as the target's whole hit points, so callers subtract it like any
    // other damage.
    if (dice.chance(cell.sum(c_dead)))
        return target.hp;
    return blow(clash(attacker.atk + cell.sum(c_atk), armed_def(world, target)) * creature_damage,
                cell.sum(c_plus_damage) - world.carried(target, a_minu_damage));
}

int get_damage(const World& world, Dice& dice, const qn_advanturer& attacker, const qn_creature& target) {
    if (dice.chance(world.carried(attacker, a_dead)))
        return target.hp;
    // The cell is the defending creature's, whose room strengthens its defence and cuts the
    // damage.
    const qn_dungeon& cell = world.cell(target.at);
    return blow(clash(armed_atk(world, attacker), target.def + cell.sum(c_def)),
                world.carried(attacker, a_plus_damage) - cell.sum(c_minu_damage));
}

int get_damage(const World& world, const qn_doggy& attacker, const qn_advanturer& target) {
    return blow(clash(attacker.atk, armed_def(world, target)) * doggy_damage,
                world.cell(attacker.at).sum(d_plus_damage) - world.carried(target, a_minu_damage));
}

int get_damage(const World& world, const qn_advanturer& attacker, const qn_doggy& target) {
    return blow(clash(armed_atk(world, attacker), target.def), world.carried(attacker, a_plus_damage));
}

// Traps skip clash: the target's defence plays no part, and its own effect against traps, not the
// general one, lowers the damage.
int get_damage(const World& world, Device_kind kind, const Device& trap, const qn_advanturer& target) {
    return blow(trap.lv * (kind == Device_kind::deadly_trap ? deadly_trap_damage : trap_damage),
                world.cell(trap.at).sum(t_plus_damage) - world.carried(target, a_t_minu_damage));
}

void wound(qn_advanturer& adventurer, int damage) {
    adventurer.hp -= damage;
    // Marks it as killed, not dead: the fall and the drops are still to come in end_turn.
    if (adventurer.hp <= 0)
        adventurer.stat = Adv_state::killed;
}

} // namespace quarnel
