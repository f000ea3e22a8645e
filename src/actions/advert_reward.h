#pragma once

#include "model/dice.h"
#include "model/world.h"

#include <chrono>

namespace quarnel {

/// Draws an advert's reward and pays the share of it that was `watched`. Gives the devil coins paid,
/// which are none for a glance.
int pay_advert_reward(World& world, Dice& dice, std::chrono::milliseconds watched);

} // namespace quarnel
