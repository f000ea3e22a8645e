#include "model/json_format.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <ostream>

namespace quarnel {

std::size_t character_length(std::string_view text) {
    rapidjson::MemoryStream bytes(text.data(), text.size());
    unsigned code_point = 0;
    return rapidjson::UTF8<>::Decode(bytes, &code_point) ? bytes.Tell() : 0;
}

std::string sound_name(std::string_view name) {
    constexpr std::string_view replacement = "\xEF\xBF\xBD";

    // A name may be millions of characters long, and is saved every few ticks: runs are copied whole.
    std::string sound;
    sound.reserve(name.size());
    while (!name.empty()) {
        std::size_t run = 0;
        for (std::size_t length = 0; run < name.size() && (length = character_length(name.substr(run))) != 0;)
            run += length;
        sound.append(name.substr(0, run));
        name.remove_prefix(run);
        if (!name.empty()) {
            sound.append(replacement);
            name.remove_prefix(1);
        }
    }
    return sound;
}

std::ostream& operator<<(std::ostream& out, const Damage& damage) {
    out << damage.where << (damage.where.empty() ? "" : " ") << "reason " << static_cast<int>(damage.reason);
    for (const std::int64_t number : damage.numbers)
        out << ' ' << number;
    return out;
}

} // namespace quarnel
