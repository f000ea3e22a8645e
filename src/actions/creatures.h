#pragma once

#include "actions/refusal.h"
#include "model/world.h"

// A creature is named by its index in `creature_arr`. Deletion and synthesis shift the later ones.

namespace quarnel {

/// A place for one creature in a room.
struct Creature_slot {
    Place at;
    int order = 1;
};

/// Null if the slot is empty.
qn_creature* creature_in(World& world, Creature_slot slot);

/// Creates a creature of a base kind, at the end of the list.
Refusal check_creature_detail_ok(World& world, int kind);

/// The price of reviving a creature at once.
Cost revive_cost(const qn_creature& dead);
Refusal creature_revive(World& world, int index);

/// Puts a creature into a slot, in place of whoever holds it.
void check_creature_area(World& world, int index, Creature_slot slot);
/// Takes the slot's creature out, if it has one.
void clear_creature(World& world, Creature_slot slot);

/// Deletes a creature, and returns the base kinds that it was made of to stock.
void del_creature_ok(World& world, int index);

/// Whether a creature may be the first of a couple or, given the `first`, its partner.
bool can_synthesise(const qn_creature& candidate, const qn_creature* first);
/// Replaces a couple with one new creature of their result kind, at the end of the list.
void synthesis_ok(World& world, int first, int second);

} // namespace quarnel
