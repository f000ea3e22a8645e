#pragma once

namespace quarnel {

/// Whether a share of the force, the reputation or the effects comes or goes.
enum class Op { add = 1, remove = 2 };

/// What is counted towards the force. Each kind has a weight for every unit of its amount.
enum class Force_kind { none, creature, trap, deadly_trap, doggy, fear_trap, doggy_2 };

enum class Reputation_kind { item = 1, adventurer = 2, decay = 3 };

constexpr int creature_force = 1;
constexpr int trap_lv_force = 1;
constexpr int deadly_trap_lv_force = 2;
constexpr int doggy_force = 1;
constexpr int fear_trap_force = 1;

/// The reputation for each star of an item that lies in the dungeon.
constexpr int eq_reputation = 10;

} // namespace quarnel
