#include "platform/utf8.h"

#include <algorithm>
#include <bit>

namespace quarnel {
namespace {

/// The least character that needs as many bytes as the index.
constexpr char32_t least_of_length[] = {0, 0, 0x80, 0x800, 0x10000};

bool is_valid(char32_t character, int length) {
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= least_of_length[length] && character <= 0x10FFFF && !surrogate;
}

bool is_continuation(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

/// A character and its length in bytes, which is 0 if the text does not begin with one.
struct First_character {
    char32_t character = replacement_character;
    std::size_t length = 0;
};

First_character first_character(std::string_view text) {
    if (text.empty())
        return {};
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    if (length == 0)
        return {lead, 1};
    if (length == 1 || length > 4 || std::ssize(text) < length)
        return {};

    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!is_continuation(byte))
            return {};
        character = character << 6 | (static_cast<unsigned char>(byte) & 0x3F);
    }
    if (!is_valid(character, length))
        return {};
    return {character, static_cast<std::size_t>(length)};
}

} // namespace

std::size_t character_length(std::string_view text) {
    return first_character(text).length;
}

char32_t take_character(std::string_view& text) {
    const First_character first = first_character(text);
    text.remove_prefix(std::max<std::size_t>(first.length, 1));
    return first.character;
}

char32_t take_last_character(std::string_view& text) {
    // A character's bytes after the first all continue it, and there are at most three of them.
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && is_continuation(text[start]))
        --start;
    std::string_view last = text.substr(start);
    const char32_t character = take_character(last);
    if (!last.empty()) {
        // The bytes after the one that began no character stand each for itself.
        text.remove_suffix(1);
        return replacement_character;
    }
    text.remove_suffix(text.size() - start);
    return character;
}

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += take_character(text);
    return characters;
}

std::string encode_utf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        const unsigned lead_mark = trailing == 0 ? 0 : 0xFF80 >> trailing;
        bytes += static_cast<char>(lead_mark | character >> 6 * trailing);
        for (int byte = trailing - 1; byte >= 0; --byte)
            bytes += static_cast<char>(0x80 | (character >> 6 * byte & 0x3F));
    }
    return bytes;
}

} // namespace quarnel
