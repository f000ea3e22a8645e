#pragma once

#include "game/player.h"

namespace quarnel {

/// A number from the environment, for longer runs by hand; otherwise the usual one.
int setting(const char* variable, int usual);

/// Plays at random: taps, drags, keys and trips to the background, often several within one frame.
class Shaker {
public:
    Shaker(Player& player, std::uint64_t seed) : player_(player), dice_(seed) {}

    void give_input();
    /// Says whether the plain ways out of every panel lead back to a game that ticks.
    bool find_way_out();
    /// The first text on show that doesn't fit, other than a name that was typed here.
    std::optional<std::string> text_that_does_not_fit();

private:
    Point any_point();
    void tap_a_control();
    void press_a_key();

    Player& player_;
    Dice dice_;
};

} // namespace quarnel
