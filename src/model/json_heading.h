#pragma once

#include "model/version.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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

    const Entry& which_lang() const { return entries[0]; }
    /// If each of its three parts is a whole number.
    std::optional<Version> version() const;
};

/// Reads the heading from a text that streams past in chunks of any size. It keeps nothing else, neither a
/// string nor the nesting, so that no text costs it memory, and it reads on through what is not JSON: a
/// later version may write what this one cannot parse.
class Heading_skimmer {
public:
    void take(std::string_view chunk);
    /// Whether each part of the version has been read, so that nothing still to come can change it.
    bool has_version() const;
    /// The heading, once the text has ended.
    Heading finish();

private:
    enum class At { plain, in_string, after_string, before_value, in_number };

    void keep(std::string_view bytes);
    void end_string();
    void end_value(std::optional<std::int64_t> number);

    At at_ = At::plain;
    std::int64_t depth_ = 0;
    bool escaped_ = false;
    bool at_top_ = false;  ///< the string began at the top level, and may be one of its keys
    std::string spelling_; ///< of such a string, or of a number under a heading key, while short
    std::size_t key_ = heading_names.size(); ///< the heading key whose value may come next
    Heading heading_;
};

/// The heading of a whole text.
Heading heading_of(std::string_view json);

} // namespace quarnel
