#pragma once

#include "model/hint.h"

#include <optional>

namespace quarnel {

/// Why an action was refused, in which case it changed nothing; empty if it went through.
using Refusal = std::optional<Hint>;

} // namespace quarnel
