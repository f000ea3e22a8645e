#pragma once

#include "model/version.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quarnel {

/// The keys of the saved form that say who wrote it, in the order of `Heading::entries`.
inline constexpr std::array<std::string_view, 4> heading_names{"which_lang", "version_num_1", "version_num_2",
                                                               "version_num_3"};

/// What the top level of a saved form gives first under each heading key, as the loader's own lookup finds
/// the first of a key given twice.
struct Heading {
    struct Entry {
        bool present = false;
        std::optional<std::int64_t> number; ///< if it is a whole number, held within 64 bits

        bool operator==(const Entry&) const = default;
    };
    std::array<Entry, heading_names.size()> entries;
    /// Whether the text went on past the value of each, so that no more of it can change them.
    bool whole = false;

    const Entry& which_lang() const { return entries[0]; }
    /// Whether the text is a saved game at all, whatever else it holds.
    bool has_game() const { return entries[1].present; }
    /// If each of its three parts is a whole number.
    std::optional<Version> version() const;
};

/// Reads the heading of a text in one pass, keeping nothing of it: neither a string nor the nesting. It reads
/// on through what is not JSON, as a later version may write what this one cannot parse, and through a text
/// cut short, of which it reads what there is.
Heading heading_of(std::string_view json);

} // namespace quarnel
