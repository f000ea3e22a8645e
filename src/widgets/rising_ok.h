#pragma once

#include "platform/node.h"

namespace quarnel {

struct Platform;

/// Starts an "OK" in a bright burst on top of `owner` that drifts up from `start` and vanishes. Taps go
/// through it.
void show_buy_hint(Node& owner, const Platform& platform, Point start);

} // namespace quarnel
