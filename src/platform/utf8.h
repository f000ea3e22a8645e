#pragma once

#include <string>
#include <string_view>

namespace quarnel {

/// Stands for a byte that begins no well-formed character.
inline constexpr char32_t replacement_character = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t take_character(std::string_view& text);
/// Takes the last character off a text that is not empty. On well-formed text it undoes what
/// `take_character` would take last.
char32_t take_last_character(std::string_view& text);

std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

} // namespace quarnel
