#pragma once

#include "model/json_format.h"

#include <rapidjson/fwd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quarnel {

/// Room for the largest game that a save may hold: 500 adventurers who have each mapped 500 floors give some
/// 8 million values, the large game that the benchmark plays 1.2 million.
inline constexpr std::size_t most_saved_values = 12'000'000;
/// The texts are the names, and the keys, which are shorter. A name typed before the rename dialog had its
/// bound is loaded, and cut to it; a longer text was never typed.
inline constexpr std::size_t most_saved_text_bytes = 4096;

/// The whole numbers that a saved form gives at its top level under these keys, as far as it was read.
inline constexpr std::array<std::string_view, 4> heading_names{"which_lang", "version_num_1", "version_num_2",
                                                               "version_num_3"};
using Heading = std::array<std::optional<std::int64_t>, heading_names.size()>;

struct Parse_result {
    std::optional<Damage> damage; ///< what is wrong, if anything
    /// Read as the text streams past, so that even a store that this version takes for damage says which
    /// version wrote it: a later one may save what this one never would.
    Heading heading;
};

/// Parses a saved form, but stops as soon as the text takes a shape that no save has: nested deeper, or
/// holding more values, than the largest game. So no text claims more memory or time than such a game.
Parse_result parse_saved_form(std::string_view json, rapidjson::Document& document);

} // namespace quarnel
