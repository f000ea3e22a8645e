#pragma once

#include "model/world.h"

namespace quarnel {

/// A new game in which nothing is locked or short, with room for ten floors.
inline World rich_world() {
    World world;
    for (const Resource kind : resource_kinds)
        world.resource(kind).set(1'000'000);
    for (Stock& stock : world.room.area_stat_arr)
        stock.open_with(20);
    for (Stock& stock : world.creature.creature_base_stat_arr)
        stock.open_with(20);
    world.dungeon.limit_floor = 10;
    return world;
}

} // namespace quarnel
