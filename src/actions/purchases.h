#pragma once

#include "actions/refusal.h"
#include "model/world.h"

#include <cstdint>
#include <span>

namespace quarnel {

/// The tabs of the devil-coin shop.
enum class Shop_sort { boost = 1, room = 2, creature = 3 };

enum class Boost { speed_up = 1, resource, floor, creature_space };

/// Something on sale, by the pack.
struct Product {
    Shop_sort sort;
    int id;    ///< A `Boost`, a room kind or a creature kind.
    int units; ///< In a pack.
    int price; ///< Of a pack, in devil coins.

    std::int64_t price_of(int packs) const { return std::int64_t{price} * packs; }
};

std::span<const Product> products_of(Shop_sort sort);

struct Purchase {
    Refusal refusal;
    std::optional<Hint> news; ///< That a kind has been unlocked.
};

Purchase buy_ok(World& world, const Product& product, int packs);

} // namespace quarnel
