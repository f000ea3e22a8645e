#pragma once

#include "model/scrambled.h"

namespace quarnel {

/// What a new game keeps of the one before it.
enum class Start { new_game, restart_before_passing, restart_after_passing };

/// The granted units of the special kinds that are open from the start and that nothing else supplies.
constexpr int gift_units = 3;

/// The stock of one room kind or one creature kind.
struct Stock {
    bool can_use = false;   ///< unlocked
    Scrambled shop_num;     ///< units bought with devil coins, over all games
    Scrambled free_num;     ///< units granted by the game
    Scrambled num;          ///< units left to use
    bool first_time = true; ///< wears the "new" mark until its page is opened

    /// Adds units given by the game. It does not unlock the kind.
    void grant(int units);

    /// Unlocks the kind and adds units that outlast every restart.
    void buy(int units);

    /// Puts every bought and granted unit back in stock, and drops what `start` does not keep.
    void reset(Start start);

    /// Unlocks the kind with exactly `units` granted units beside the bought ones.
    void open_with(int units);

    bool operator==(const Stock&) const = default;
};

using Area_stat = Stock;
using Creature_base_stat = Stock;

} // namespace quarnel
