/*
 * Holds the price lists of the devil-coin shop and carries out purchases from them. A purchase is
 * checked against the coins, paid, and then delivered according to the product's tab. Rooms and
 * creatures arrive as units of stock and may bring news of an unlocked kind, while boosts change
 * the world directly and bring none.
 */
#include "actions/purchases.h"

#include "model/arithmetic.h"

namespace quarnel {
namespace {

// The unit count of 1 plays no part in delivery: what a boost brings is set by the `pack_`
// constants below.
constexpr Product boosts[] = {
    {Shop_sort::boost, number_of(Boost::speed_up), 1, 60},
    {Shop_sort::boost, number_of(Boost::resource), 1, 60},
    {Shop_sort::boost, number_of(Boost::floor), 1, 60},
    {Shop_sort::boost, number_of(Boost::creature_space), 1, 60},
};

constexpr Product rooms[] = {
    {Shop_sort::room, 5, 5, 60},   {Shop_sort::room, 52, 5, 80},  {Shop_sort::room, 21, 3, 80},
    {Shop_sort::room, 22, 3, 80},  {Shop_sort::room, 51, 5, 120}, {Shop_sort::room, 23, 3, 120},
    {Shop_sort::room, 28, 3, 140}, {Shop_sort::room, 14, 3, 140}, {Shop_sort::room, 24, 3, 160},
};

constexpr Product creatures[] = {
    {Shop_sort::creature, 7, 3, 30},
    {Shop_sort::creature, 8, 3, 30},
    {Shop_sort::creature, 10, 3, 40},
    {Shop_sort::creature, 11, 3, 40},
};

// What one pack of each boost brings.
constexpr int pack_minutes = 20;
constexpr Reward pack_resources[] = {
    {Resource::bone, 10000}, {Resource::soul, 10000}, {Resource::resentment, 2000}};
constexpr int pack_floors = 5;
constexpr int pack_room_units = 50;
constexpr int pack_creature_places = 30;

void deliver_boost(World& world, Boost boost, int packs) {
    switch (boost) {
    case Boost::speed_up: world.banked_time.refresh_acc_time(0, pack_minutes * packs, 0); break;
    case Boost::resource:
        for (const Reward reward : pack_resources)
            world.earn({reward.kind, reward.amount * packs});
        break;
    case Boost::floor:
        // Raises the floor limit and, with it, the stock of rooms to fill the floors. Two packs
        // give 10 floors and 100 units of each kind that is not marked `shop_yn`.
        add_to_count(world.dungeon.limit_floor_shop, pack_floors * packs);
        for (const Area& area : world.room.area_arr)
            if (!area.shop_yn)
                world.room.area_stat_arr[area.no].num += pack_room_units * packs;
        break;
    case Boost::creature_space:
        add_to_count(world.creature.limit_creature_shop, pack_creature_places * packs);
        break;
    }
}

std::optional<Hint> deliver_units(Stock& stock, int units, Hint unlocked) {
    // Noted before buying, because the news is due only if the kind was still locked at that
    // point.
    const bool was_locked = !stock.can_use;
    stock.buy(units);
    return was_locked ? std::optional{unlocked} : std::nullopt;
}

} // namespace

std::span<const Product> products_of(Shop_sort sort) {
    switch (sort) {
    case Shop_sort::boost: return boosts;
    case Shop_sort::room: return rooms;
    // Leaves the switch for the return below it, so that the function ends in a return whatever
    // the value of `sort`.
    case Shop_sort::creature: break;
    }
    return creatures;
}

Purchase buy_ok(World& world, const Product& product, int packs) {
    // Compared in 64 bits: at a price of 160, 20 million packs cost 3.2 billion, which would not
    // fit in a 32-bit int.
    if (product.price_of(packs) > world.devilcoin_num.get())
        return {.refusal = Hint::need_devilcoin};

    world.devilcoin_num -= product.price * packs;
    // Two packs of room 5 are 5 * 2 = 10 units for 120 coins. Boosts are delivered by the number
    // of packs instead.
    const int units = product.units * packs;
    switch (product.sort) {
    case Shop_sort::boost: deliver_boost(world, Boost{product.id}, packs); break;
    case Shop_sort::room:
        return {.news = deliver_units(world.room.area_stat_arr[product.id], units, Hint::new_room_unlock)};
    case Shop_sort::creature:
        return {.news = deliver_units(world.creature.creature_base_stat_arr[product.id], units,
                                      Hint::unlock_creature)};
    }
    return {};
}

} // namespace quarnel
