#include "model/json_format.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <ostream>

namespace quarnel {

namespace {

/// The length of the UTF-8 character that a non-empty `text` begins with, or 0 if it begins with none: a
/// stray continuation byte, an overlong form, a surrogate, or what lies beyond U+10FFFF.
std::size_t character_length(std::string_view text) {
    rapidjson::MemoryStream bytes(text.data(), text.size());
    unsigned code_point = 0;
    return rapidjson::UTF8<>::Decode(bytes, &code_point) ? bytes.Tell() : 0;
}

} // namespace

std::string sound_name(std::string_view name) {
    constexpr std::string_view replacement = "\xEF\xBF\xBD";

    // A name may be millions of characters long: the sound runs between broken bytes are copied whole.
    std::string sound;
    sound.reserve(name.size());
    std::size_t run = 0;
    while (run < name.size()) {
        if (const std::size_t length = character_length(name.substr(run)); length != 0) {
            run += length;
            continue;
        }
        sound.append(name.substr(0, run)).append(replacement);
        name.remove_prefix(run + 1);
        run = 0;
    }
    sound.append(name);
    return sound;
}

std::optional<Damage> out_of(Bounds bounds, int number) {
    if (number >= bounds.least && (number <= bounds.most || bounds.capped))
        return std::nullopt;
    return Damage{.reason = Damage_reason::out_of_bounds, .numbers = {number, bounds.least, bounds.most}};
}

std::optional<Damage> wrong_length(std::size_t saved, std::size_t wanted, bool may_be_short) {
    if (saved == wanted || (saved < wanted && may_be_short))
        return std::nullopt;
    return Damage{.reason = Damage_reason::wrong_length,
                  .numbers = {std::int64_t(saved), std::int64_t(wanted)}};
}

std::ostream& operator<<(std::ostream& out, const Damage& damage) {
    out << damage.where << (damage.where.empty() ? "" : " ") << "reason " << static_cast<int>(damage.reason);
    for (const std::int64_t number : damage.numbers)
        out << ' ' << number;
    return out;
}

} // namespace quarnel
