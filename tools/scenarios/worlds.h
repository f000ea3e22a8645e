#pragma once

#include "model/world.h"

#include <cstdint>
#include <string>

// Late games for the tests and the benchmark. They are given stock and wealth, and the rest is built and
// played through the game's own rules. Each call gives the same world.

namespace quarnel {

/// 20 floors of rooms, 40 creatures and 50 adventurers.
World ordinary_world();

/// Ten million characters, half of them Chinese.
std::string long_name();

/// The ordinary world, its dungeon named with the long name.
World long_named_world();

/// 100 floors of rooms, 500 creatures, and 500 adventurers spread over most of the floors.
World large_world();

/// The floors, on corridors, and the creatures.
World deep_world(int floors, int creatures);

/// About ten floors with every kind of room and creature, the five bosses, and items laid, owned and in the
/// pool, in the thick of play. The seed also picks the difficulty, whether the game has been restarted
/// after passing, and whether resources are short.
World varied_world(std::uint64_t seed, const Catalogue_names& names = {});

} // namespace quarnel
