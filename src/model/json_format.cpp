#include "model/json_format.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <ostream>

namespace quarnel {

std::string sound_name(std::string_view name) {
    constexpr std::string_view replacement = "\xEF\xBF\xBD";

    std::string sound;
    while (!name.empty()) {
        rapidjson::MemoryStream bytes(name.data(), name.size());
        unsigned code_point = 0;
        const bool valid = rapidjson::UTF8<>::Decode(bytes, &code_point);
        const std::size_t length = valid ? bytes.Tell() : 1;
        sound += valid ? name.substr(0, length) : replacement;
        name.remove_prefix(length);
    }
    return sound;
}

std::ostream& operator<<(std::ostream& out, const Damage& damage) {
    out << damage.where << (damage.where.empty() ? "" : " ")
        << damage_reason_names.at(static_cast<std::size_t>(damage.reason));
    for (const std::int64_t number : damage.numbers)
        out << ' ' << number;
    return out;
}

} // namespace quarnel
