/*
 * Keeps timers sorted by due time and fires those due before the frame; it holds them weakly, so
 * dropping the `Subscription` cancels one.
 */
#include "platform/clock.h"

namespace quarnel {

Subscription Clock::each_frame(Handler handler) {
    return frame_.listen(std::move(handler));
}

Subscription Clock::after(std::chrono::milliseconds delay, Handler handler) {
    auto timer = std::make_shared<Handler>(std::move(handler));
    timers_.emplace(uptime_ + delay, timer);
    return Subscription(std::move(timer));
}

void Clock::set_time(std::chrono::milliseconds uptime, std::chrono::milliseconds wall) {
    uptime_ = uptime;
    wall_ = wall;
}

void Clock::run_frame() {
    // Extracted before the call, so the handler can add timers.
    while (!timers_.empty() && timers_.begin()->first <= uptime_)
        call_if_alive(timers_.extract(timers_.begin()).mapped());
    frame_.emit();
}

} // namespace quarnel
