#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarnel {
namespace {

TEST(Utf8, characters_taken_from_the_end_are_those_read_from_the_start) {
    // Well-formed and broken: a lone continuing byte, a character cut short, a lead before a plain letter
    // (0x61, "a"), an overlong form, a surrogate, continuing bytes after a whole character.
    for (const std::string_view text : {"a地下城", "\xF0\x9F\x98\x80x", "a\x80", "\xE4\xB8", "\xE4\x61",
                                        "\xC0\xAF", "\xED\xA0\x80", "\xE4\xB8\x8B\x80\x80\x80\x80", ""}) {
        SCOPED_TRACE(text);
        std::u32string backwards;
        for (std::string_view rest = text; !rest.empty();)
            backwards += take_last_character(rest);
        std::ranges::reverse(backwards);
        EXPECT_EQ(backwards, decode_utf8(text));
    }
}

TEST(Utf8, each_byte_that_begins_no_character_reads_as_one_replacement_character) {
    const struct {
        std::string_view text;
        std::u32string_view characters;
    } cases[] = {
        {"a\uFFFD\U0001F987", U"a\uFFFD\U0001F987"},
        {"\u0080\u0800\U00010000", U"\u0080\u0800\U00010000"}, // the least character of each length
        {"\xE4\xB8x", U"\uFFFD\uFFFDx"},
        {"\xC0\xAF|\xED\xA0\x80|\xF4\x90\x80\x80",
         U"\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, characters] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(decode_utf8(text), characters);
    }
}

} // namespace
} // namespace quarnel
