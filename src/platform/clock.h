#pragma once

#include "platform/signal.h"

#include <chrono>
#include <map>

namespace quarnel {

inline constexpr int frames_per_second = 24;

/// Frames, timers and the time of day. The backend drives it, with real time or a virtual one.
class Clock {
public:
    Subscription each_frame(Handler handler);
    /// Calls once, between frames.
    Subscription after(std::chrono::milliseconds delay, Handler handler);
    /// The wall-clock time.
    std::chrono::milliseconds now() const { return wall_; }

    // The backend's side.

    /// Timers go by `uptime`, which never runs backwards.
    void set_time(std::chrono::milliseconds uptime, std::chrono::milliseconds wall);
    /// Fires the timers that are due, and then the frame.
    void run_frame();

private:
    std::chrono::milliseconds uptime_{};
    std::chrono::milliseconds wall_{};
    std::multimap<std::chrono::milliseconds, std::weak_ptr<Handler>> timers_;
    Signal frame_;
};

} // namespace quarnel
