#include "model/json_format.h"

#include <ostream>

namespace quarnel {

namespace {

/// The length of the character that `text` begins with, if it is one: no stray continuation byte, no overlong
/// form, no surrogate, nothing beyond U+10FFFF.
std::size_t character_length(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length)
        return 0;
    for (std::size_t at = 1; at < length; ++at)
        if ((byte(at) & 0xC0) != 0x80)
            return 0;
    const unsigned second = byte(1);
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool beyond = (lead == 0xED && second >= 0xA0) || (lead == 0xF4 && second >= 0x90);
    return overlong || beyond ? 0 : length;
}

} // namespace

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
