#pragma once

namespace quarnel {

class Shell;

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

private:
    // Frames to a tick. A game starts a little slower than it runs after its first speed-up.
    static constexpr int first_pace = 27;
    static constexpr int usual_pace = 24;
    static constexpr int fast_pace = 12;

    bool speed_up_yn() const { return speed_x_ == fast_pace; }

    Shell& shell_;
    int speed_x_ = first_pace;
    int speed_timer_ = 0;
    bool speed_run_yn_ = true;
};

} // namespace quarnel
