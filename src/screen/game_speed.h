#pragma once

#include "platform/signal.h"

namespace quarnel {

class Shell;

/// The three keys of the speed board.
enum class Speed_key { stop, play, fast };

/// How fast the game runs: the player's run switch, the speed-up that spends banked time, and the
/// count of frames towards the next tick.
class Game_speed {
public:
    explicit Game_speed(Shell& shell) : shell_(shell) {}

    void speed_stop();
    void speed_go();
    /// Starts a speed-up, if any time is banked.
    void speed_gogo();
    void end_fast_mode();

    /// Counts a frame, unless the game is `held` or stopped, and says whether a tick is due.
    bool tick_due(bool held);
    /// Takes a tick's second from the bank while a speed-up runs.
    void spend_banked_time();

    /// The key whose speed is in force. A hold, such as an open panel, leaves it as it is.
    Speed_key in_force() const;
    /// Tells of every change of the key in force.
    Signal key_changed;

private:
    // Frames to a tick. A game starts a little slower than it runs after its first speed-up.
    static constexpr int first_pace = 27;
    static constexpr int usual_pace = 24;
    static constexpr int fast_pace = 12;

    bool speed_up_yn() const { return speed_x_ == fast_pace; }
    /// The pace once any speed-up has ended.
    int calm_pace() const { return speed_up_yn() ? usual_pace : speed_x_; }
    /// Every change of speed passes here, so that the speed-up's tune and the board keep up with it.
    void set_speed(bool speed_run_yn, int speed_x);

    Shell& shell_;
    int speed_x_ = first_pace;
    int speed_timer_ = 0;
    bool speed_run_yn_ = true;
};

} // namespace quarnel
