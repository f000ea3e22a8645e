#pragma once

#include "model/dice.h"
#include "model/world.h"

#include <vector>

namespace quarnel {

/// A player with no end of stock and wealth, who builds by the dice.
class Builder {
public:
    Builder(World& world, Dice& dice);

    /// Digs down to `floors`, with corridors throughout.
    void dig(int floors);

    /// Builds on every corridor of the floors, leaving a way through, and tunes the traps and the doggies.
    void furnish(int first_floor, int last_floor);

    /// Creates creatures of each kind in turn, gives most of them a room and some levels, and names the
    /// bosses.
    void hire(int count);

    /// Takes about half of the items out of the pool, and lays most of them.
    void lay_items();

private:
    /// The kinds of one sort, dealt in turn so that each comes up.
    struct Deck {
        std::vector<Room_kind> kinds;
        std::size_t dealt = 0;

        Room_kind deal() { return kinds[dealt++ % kinds.size()]; }
    };

    void refill();
    bool build(Room_kind kind, Place at);
    Room_kind choose_room(Place at);
    void tune(Place at);
    void create(int kind);
    void train(int index, int lv);

    World& world_;
    Dice& dice_;
    Deck open_rooms_;    ///< anyone can cross them in every direction
    Deck closing_rooms_; ///< rock, bends and gates
};

} // namespace quarnel
