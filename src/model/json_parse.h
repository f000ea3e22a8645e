#pragma once

#include "model/json_document.h"
#include "model/json_format.h"

#include <optional>
#include <string_view>

namespace quarnel {

struct Shape;

/// Parses a saved form into `document`, keeping only what a save of some version can hold. It skips the
/// values of keys that no version has written, and stops at the first value that no save holds: a number
/// where a list of floors belongs, or nesting deeper than any save's. So what it keeps grows only with the
/// text that has the shape of a save, and a small file of some other shape claims little.
std::optional<Damage> parse_saved_form(std::string_view json, const Shape& shape, Json_document& document);

} // namespace quarnel
