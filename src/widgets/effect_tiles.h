#pragma once

#include "model/effects.h"
#include "shell/message_layers.h"

#include <span>

namespace quarnel {

/// The height of one line of effect tiles.
inline constexpr double effect_tile_height = 38;

/// Lists effects three to a line from the top of `area`, each as its icon and its value. A tap on one
/// explains it. A tile is named by `name_format` and its code, such as "flo_effect{:02}".
void add_effect_tiles(Node& parent, Shell& shell, Effect_family family, std::span<const Effect_value> effects,
                      Rect area, std::string_view name_format);

} // namespace quarnel
