#include "model/json_shape.h"

#include "model/saved_fields.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace quarnel {

void Field_index::add(std::string_view name, std::size_t rank) {
    if (find(name))
        return;
    if (2 * (names_ + 1) > places_.size()) {
        const std::size_t size = std::max<std::size_t>(8, 2 * places_.size());
        std::vector<Place> kept = std::exchange(places_, std::vector<Place>(size));
        names_ = 0;
        for (Place& each : kept)
            if (each.used)
                add(each.name, each.rank);
    }
    places_[place_of(name)] = {.name = std::string(name), .rank = rank, .used = true};
    ++names_;
}

const std::size_t* Field_index::find(std::string_view key) const {
    if (places_.empty())
        return nullptr;
    const Place& place = places_[place_of(key)];
    return place.used ? &place.rank : nullptr;
}

std::size_t Field_index::hash(std::string_view key) {
    // The first and the last 8 bytes, which overlap in a short key. They are gathered in a register: a copy
    // of fewer than 8 bytes to memory, read back as 8, would stall.
    const auto word = [&](std::size_t from) {
        std::uint64_t bytes = 0;
        for (std::size_t at = from; at < std::min(from + 8, key.size()); ++at)
            bytes |= std::uint64_t{static_cast<unsigned char>(key[at])} << (8 * (at - from));
        return bytes;
    };
    const std::uint64_t last = key.size() > 8 ? word(key.size() - 8) : 0;
    std::uint64_t mixed = (word(0) * 0x9E3779B97F4A7C15u) ^ (last * 0xC2B2AE3D27D4EB4Fu) ^ key.size();
    mixed ^= mixed >> 29;
    return static_cast<std::size_t>(mixed * 0xBF58476D1CE4E5B9u >> 32);
}

/// The place that holds the key, or the empty one where it would go. The table is never full.
std::size_t Field_index::place_of(std::string_view key) const {
    const std::size_t mask = places_.size() - 1;
    for (std::size_t at = hash(key) & mask;; at = (at + 1) & mask) {
        const Place& place = places_[at];
        if (!place.used || same_name(key, place.name))
            return at;
    }
}

const Shape* Shape::field(std::string_view name) const {
    const std::size_t* const found = field_at.find(name);
    return found ? &fields[*found].shape : nullptr;
}

int Shape::depth() const {
    int inner = 0;
    for (const Shape& each : entry)
        inner = std::max(inner, each.depth());
    for (const Field& each : fields)
        inner = std::max(inner, each.shape.depth());
    return kind == Kind::list || kind == Kind::record ? inner + 1 : 0;
}

std::size_t Shape::least_text() const {
    if (kind != Kind::record)
        return kind == Kind::list ? 2 : 1;
    // Its braces, and the quotes and colon of each key, but no commas between.
    std::size_t least = 2;
    for (const Field& each : fields)
        if (each.shape.if_missing)
            least += each.name.size() + 3 + each.shape.least_text();
    return least;
}

void Json_shape::value(const Known_cells& /*known*/) {
    const saved::Map_floors floors;
    saved::map_floors(*this, floors);
}

} // namespace quarnel
