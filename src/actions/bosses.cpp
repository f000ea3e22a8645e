/*
 * Moves titles between creatures, with the attack, defence and extra health that go with them. A
 * title is recorded on its holder alone, so finding the holder means searching the list. Promotion
 * runs through demotion first, for the creature and then for the title's holder, which keeps each
 * title with one creature and each creature with one title.
 */
#include "actions/bosses.h"

#include "model/arithmetic.h"

namespace quarnel {
namespace {

struct Rank {
    int add_hp;
    double promotion_factor;
    /// More than the factor: a creature that loses its title ends weaker than it was.
    double demotion_divisor;
};

// An attack of 50 rises to 100 with the last boss's title and falls to 25 when that is lost.
constexpr Rank rank_of(int boss) {
    return boss == last_boss ? Rank{300, 2, 4} : Rank{100, 1.3, 2};
}

void demote(World& world, qn_creature& owned) {
    if (owned.boss == no_boss)
        return;
    // Read before `boss` is cleared below, as the divisor depends on the title being lost.
    const Rank rank = rank_of(owned.boss);
    world.keeping_hp_rate(owned, [&] {
        owned.atk = round_up(owned.atk / rank.demotion_divisor);
        owned.def = round_up(owned.def / rank.demotion_divisor);
        owned.boss = no_boss;
        owned.add_hp = 0;
    });
}

} // namespace

qn_creature* holder_of(World& world, Boss_slot slot) {
    for (qn_creature& owned : world.creature.creature_arr)
        if (owned.boss == slot.number)
            return &owned;
    return nullptr;
}

void check_creature_promotion(World& world, int index, Boss_slot slot) {
    qn_creature& owned = world.creature.creature_arr[index];
    // Must come before the factors are applied, or the bonuses of two titles would pile up. If the
    // creature already holds this very title, the next call finds no holder and nobody is demoted
    // twice.
    demote(world, owned);
    clear_promotion(world, slot);
    const Rank rank = rank_of(slot.number);
    world.keeping_hp_rate(owned, [&] {
        owned.atk = round_up(owned.atk * rank.promotion_factor);
        owned.def = round_up(owned.def * rank.promotion_factor);
        owned.boss = slot.number;
        owned.add_hp = rank.add_hp;
    });
}

void clear_promotion(World& world, Boss_slot slot) {
    if (qn_creature* holder = holder_of(world, slot))
        demote(world, *holder);
}

} // namespace quarnel
