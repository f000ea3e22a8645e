#pragma once

#include "platform/signal.h"

#include <chrono>

namespace quarnel {

inline constexpr int frames_per_second = 24;

/// Frames, timers and the time of day. The backend drives it, with real time or a virtual one.
class Clock {
public:
    Subscription each_frame(Handler handler);
    /// Calls once, between frames.
    Subscription after(std::chrono::milliseconds delay, Handler handler);
    /// The wall-clock time.
    std::chrono::milliseconds now() const;
};

} // namespace quarnel
