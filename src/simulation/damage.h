#pragma once

#include "model/dice.h"
#include "model/world.h"

namespace quarnel {

// The damage of one blow, which is at least 1. Only blows between a creature and an adventurer take
// dice: they may kill at once.

int get_damage(const World& world, Dice& dice, const qn_creature& attacker, const qn_advanturer& target);
int get_damage(const World& world, Dice& dice, const qn_advanturer& attacker, const qn_creature& target);
int get_damage(const World& world, const qn_doggy& attacker, const qn_advanturer& target);
int get_damage(const World& world, const qn_advanturer& attacker, const qn_doggy& target);
/// For a trap or a deadly trap.
int get_damage(const World& world, Device_kind kind, const Device& trap, const qn_advanturer& target);

/// Takes damage off an adventurer, which may leave it below 0, and marks it if that kills it.
void wound(qn_advanturer& adventurer, int damage);

} // namespace quarnel
