#pragma once

#include "platform/node.h"

namespace quarnel {

class Clock;

/// Starts an "OK" on top of `owner` that drifts up from `start` and vanishes. Taps go through it.
void show_buy_hint(Node& owner, Clock& clock, Point start);

} // namespace quarnel
