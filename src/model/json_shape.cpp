#include "model/json_shape.h"

#include "model/saved_fields.h"

#include <algorithm>

namespace quarnel {

const Shape* Shape::field(std::string_view name) const {
    const auto found = field_at.find(name);
    return found == field_at.end() ? nullptr : &fields[found->second].shape;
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
    const saved::Map_floors floors;
    saved::map_floors(*this, floors);
}

} // namespace quarnel
