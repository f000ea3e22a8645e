#pragma once

#include "model/json_format.h"

#include <rapidjson/fwd.h>

#include <optional>
#include <string_view>

namespace quarnel {

/// Parses a saved form, but stops as soon as the text takes a shape that no save has: nested deeper, or
/// holding more values, than the largest game. So no text claims more memory or time than such a game.
/// Says what is wrong, if anything.
std::optional<Damage> parse_saved_form(std::string_view json, rapidjson::Document& document);

} // namespace quarnel
