#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarnel {

/// Stands for a byte that begins no well-formed character. It is a character too, and may be typed.
inline constexpr char32_t replacement_character = 0xFFFD;

/// The length, from 1 to 4 bytes, of the well-formed character that the text begins with, or 0 if its first
/// byte begins none: a byte that only continues a character, one cut short, an overlong form, a surrogate,
/// or what lies beyond U+10FFFF. An empty text begins none either.
std::size_t character_length(std::string_view text);

/// Takes the first character off a text that is not empty: a byte that begins no well-formed character
/// comes off alone, as `replacement_character`.
char32_t take_character(std::string_view& text);
/// Takes the last character off a text that is not empty. It undoes what `take_character` would take last.
char32_t take_last_character(std::string_view& text);

std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

} // namespace quarnel
