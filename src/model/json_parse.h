#pragma once

#include "model/json_format.h"

#include <rapidjson/fwd.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace quarnel {

/// Room for the largest game that a save may hold: 500 adventurers who have each mapped 500 floors give some
/// 8 million values, the large game that the benchmark plays 1.2 million.
inline constexpr std::size_t most_saved_values = 12'000'000;
/// The texts are the names, and the keys, which are shorter. A name typed before the rename dialog had its
/// bound is loaded, and cut to it; a longer text was never typed.
inline constexpr std::size_t most_saved_text_bytes = 4096;

/// Parses a saved form, but stops as soon as the text takes a shape that no save has: nested deeper, or
/// holding more values, than the largest game. So no text claims more memory or time than such a game.
/// Says what is wrong, if anything.
std::optional<Damage> parse_saved_form(std::string_view json, rapidjson::Document& document);

} // namespace quarnel
