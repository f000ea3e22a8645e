/*
 * Keeps the bank as hours, minutes and seconds but does its sums in seconds, so that carries and
 * borrows need no cases of their own.
 */
#include "model/banked_time.h"

#include "model/arithmetic.h"

#include <algorithm>
#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;

constexpr std::int64_t in_seconds(int hours, int minutes, int seconds) {
    return hours * hour + minutes * minute + seconds;
}

} // namespace

void Banked_time::refresh_acc_time(int hours, int minutes, int seconds) {
    // 0:01:30 and 45 seconds give 135, stored as 0:02:15. Taking more than there is leaves 0, and
    // the upper limit keeps the hours within `count_limit`, so that they fit an int.
    const std::int64_t total = std::clamp<std::int64_t>(total_seconds() + in_seconds(hours, minutes, seconds),
                                                        0, count_limit * hour);
    acc_time_h.set(static_cast<int>(total / hour));
    acc_time_m.set(static_cast<int>(total % hour / minute));
    acc_time_s.set(static_cast<int>(total % minute));
}

std::int64_t Banked_time::total_seconds() const {
    return in_seconds(acc_time_h.get(), acc_time_m.get(), acc_time_s.get());
}

std::string Banked_time::clock_text() const {
    return fmt::format("{}:{:02}:{:02}", acc_time_h.get(), acc_time_m.get(), acc_time_s.get());
}

} // namespace quarnel
