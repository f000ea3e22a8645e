#pragma once

#include "model/json_document.h"
#include "model/json_format.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quarnel {

struct Shape;

/// Parses a saved form into `document`, keeping only what the load reads, in the `shape` of a save of its
/// version. It skips the keys that the load does not read, and stops at the first value that no save holds:
/// a number where a list of floors belongs, a list under a key that no version wrote, nesting deeper than a
/// save of `every_version`, or a record or a list that the load would refuse from its shape alone, such as a
/// creature without its fields. So what it keeps grows only with text that has the shape of a save, and a
/// small file of another shape claims little. Each record keeps its fields in the order that they are read.
std::optional<Damage> parse_saved_form(std::string_view json, const Shape& shape, const Shape& every_version,
                                       Json_document& document);

/// What reads an entry of a list read apart: a document of it alone, which is freed once it returns.
using Entry_reader = std::function<void(const Json_value& entry)>;

/// Parses the entries of a list that the parse of the save `json` read apart, as it parses a save, and
/// hands each record to `read` as soon as it ends. So however long the list, the document never holds more
/// than one entry. The damage names a place within the list, or a byte of the whole text.
std::optional<Damage> parse_apart(std::string_view json, const Apart_list& list, const Entry_reader& read);

} // namespace quarnel
