#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A version is one number: major * 10000 + minor * 100 + patch.

namespace quarnel {

/// The versions whose notes are news to a game saved by `saved_version`, newest first.
std::vector<int> notes_due(int saved_version);

/// The text of each version's box, from the contents of a notes file; nothing if it isn't one.
std::optional<std::map<int, std::string>> read_version_notes(std::string_view xml);

} // namespace quarnel
