#include "model/json_shape.h"

#include <algorithm>

namespace quarnel {

const Shape* Shape::field(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &found->shape;
}

int Shape::depth() const {
    int inner = 0;
    for (const Shape& each : entry)
        inner = std::max(inner, each.depth());
    for (const Field& each : fields)
        inner = std::max(inner, each.shape.depth());
    return kind == Kind::list || kind == Kind::record ? inner + 1 : 0;
}

void Json_shape::value(const Known_cells& /*known*/) {
    // Floors of columns of cells, as the reader reads them.
    Shape cell{.kind = Shape::Kind::flag};
    Shape column{.kind = Shape::Kind::list, .has_entry_0 = true, .entry = {cell}};
    Shape floor{.kind = Shape::Kind::list, .has_entry_0 = true, .entry = {column}};
    *here_ = {.kind = Shape::Kind::list, .entry = {floor}};
}

} // namespace quarnel
