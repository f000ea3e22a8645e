/*
 * Creates, revives, places, deletes and merges the player's creatures, which live in one vector
 * and are named by index. A creature's place is stored on the creature itself, so a slot is looked
 * up by searching the list. Whatever takes a creature out of a slot here goes through one helper,
 * which also takes its share off the dungeon's force; deletion and synthesis use it before they
 * erase.
 */
#include "actions/creatures.h"

#include "model/arithmetic.h"

#include <algorithm>

namespace quarnel {
namespace {

/// Fixed, whatever the level cap.
constexpr int synthesis_lv = 10;

void unplace(World& world, qn_creature& owned) {
    if (!owned.placed())
        return;
    // Counted off while the creature still has its place; the lines below wipe it.
    world.dungeon_force_count(Op::remove, owned);
    world.keeping_hp_rate(owned, [&] {
        owned.at = nowhere;
        owned.at_order = 0;
    });
}

void remove_creature(World& world, int index) {
    std::vector<qn_creature>& creature_arr = world.creature.creature_arr;
    unplace(world, creature_arr[index]);
    creature_arr.erase(creature_arr.begin() + index);
}

// Walks the synthesis tree backwards: a kind of class 1 goes to stock, and each kind that has this
// one as its `syn_target` is followed in turn. If class 1 kinds 3 and 4 both lead to 9, deleting a
// 9 returns one 3 and one 4. The recursion ends only because no chain of targets may lead back to
// its start.
void return_to_stock(Creature& creature, int kind) {
    if (creature.creature_base_arr[kind].syn_class == 1)
        creature.creature_base_stat_arr[kind].num += 1;
    for (const qn_creature& parent : creature.creature_base_arr)
        if (parent.syn_target == kind)
            return_to_stock(creature, parent.sortt);
}

} // namespace

qn_creature* creature_in(World& world, Creature_slot slot) {
    for (qn_creature& owned : world.creature.creature_arr)
        if (owned.at == slot.at && owned.at_order == slot.order)
            return &owned;
    return nullptr;
}

Refusal check_creature_detail_ok(World& world, int kind) {
    Creature& creature = world.creature;
    const Cost& cost = creature.creature_base_arr[kind].cost;
    Scrambled& stock = creature.creature_base_stat_arr[kind].num;
    // Only asks about the price. Payment waits until stock and space are checked too, so that a
    // refusal costs nothing.
    if (!world.can_afford(cost))
        return Hint::need_more_resource;
    if (stock.get() <= 0)
        return Hint::lack_creature;
    if (std::ssize(creature.creature_arr) >= creature.capacity())
        return Hint::need_creature_space;

    creature.creature_arr.push_back(creature.get_creature_value(kind));
    stock -= 1;
    add_to_count(world.creature_create, 1);
    world.try_pay(cost);
    return {};
}

Cost revive_cost(const qn_creature& dead) {
    // Half the creature's own cost for each level: a bone cost of 30 at level 5 comes to 30 * 5 /
    // 2 = 75.
    const auto scaled = [&](double amount) { return nearest(amount * dead.lv / 2); };
    return {scaled(dead.cost.bone), scaled(dead.cost.soul), scaled(dead.cost.resentment)};
}

Refusal creature_revive(World& world, int index) {
    qn_creature& dead = world.creature.creature_arr[index];
    if (!world.try_pay(revive_cost(dead)))
        return Hint::need_more_resource;
    dead.hp = world.full_hp(dead);
    dead.running_time = 0;
    return {};
}

void check_creature_area(World& world, int index, Creature_slot slot) {
    qn_creature& owned = world.creature.creature_arr[index];
    // The creature leaves its old slot before the new one is cleared. If both are the same slot,
    // it is then already empty, and the force is taken off just once. Neither call adds or erases
    // creatures, so `owned` stays valid.
    unplace(world, owned);
    clear_creature(world, slot);
    world.keeping_hp_rate(owned, [&] {
        owned.at = slot.at;
        owned.at_order = slot.order;
    });
    world.dungeon_force_count(Op::add, owned);
}

void clear_creature(World& world, Creature_slot slot) {
    if (qn_creature* holder = creature_in(world, slot))
        unplace(world, *holder);
}

void del_creature_ok(World& world, int index) {
    // Needs the creature's kind, so it runs before the erasure.
    return_to_stock(world.creature, world.creature.creature_arr[index].sortt);
    remove_creature(world, index);
}

bool can_synthesise(const qn_creature& candidate, const qn_creature* first) {
    // A first needs only a kind that leads somewhere; a partner must name the first's kind as its
    // couple.
    const bool matches = first ? candidate.syn_couple == first->sortt : candidate.syn_target > 0;
    return matches && candidate.lv >= synthesis_lv && candidate.alive();
}

void synthesis_ok(World& world, int first, int second) {
    // Read before the parents are erased.
    const int kind = world.creature.creature_arr[first].syn_target;
    // The higher index goes first, so the lower still fits: with 2 and 5, erasing 2 first would
    // move the other parent to 4.
    remove_creature(world, std::max(first, second));
    remove_creature(world, std::min(first, second));
    world.creature.creature_arr.push_back(world.creature.get_creature_value(kind));
}

} // namespace quarnel
