#pragma once

#include <string>
#include <string_view>

namespace quarnel {

/// Stands for a byte that begins no well-formed character.
inline constexpr char32_t replacement_character = 0xFFFD;

std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

} // namespace quarnel
