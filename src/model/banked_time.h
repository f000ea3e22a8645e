#pragma once

#include "model/scrambled.h"

#include <cstdint>
#include <string>

namespace quarnel {

/// The bank of accelerated time. A banked second buys one tick of a speed-up.
struct Banked_time {
    Scrambled acc_time_h;
    Scrambled acc_time_m;
    Scrambled acc_time_s;

    /// Adds the amounts, which may be negative, with carries. The bank never goes below 0:00:00.
    void refresh_acc_time(int hours, int minutes, int seconds);

    std::int64_t total_seconds() const;
    bool empty() const { return total_seconds() == 0; }

    /// The reading of the clock, such as "0:02:00" or "12:05:09".
    std::string clock_text() const;

    bool operator==(const Banked_time&) const = default;
};

} // namespace quarnel
