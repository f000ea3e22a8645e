/*
 * Times a single run of a callable in seconds, unaffected by system clock changes.
 */
#pragma once

#include <chrono>

namespace quarnel {

template <typename Work>
double seconds_for(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace quarnel
