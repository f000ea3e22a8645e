/*
 * Checks how heading_of picks the language and the three version parts out of a save's text, even
 * text that is no valid JSON. The entries stand in the order which_lang, version_num_1,
 * version_num_2, version_num_3, each telling whether its key was found and which whole number it
 * held.
 */
#include "model/json_heading.h"

#include <gtest/gtest.h>

namespace quarnel {
namespace {

using Entry = Heading::Entry;

TEST(Heading, is_the_first_of_each_key_at_the_top) {
    // The version_num_1 inside a string and the one nested in an array do not count. The escaped
    // spelling does, and gives 1, so the later 2 is ignored; -0.0e0 reads as 0 and 81.0 as 81.
    const std::string_view text =
        R"({"a":"\"version_num_1\":5\\","b":[{"version_num_1":6}],"version\u005fnum_1" : 1 ,)"
        R"("version_num_2":-0.0e0,"version_num_3":81.0,"version_num_1":2,"which_lang":"en"})";
    const Heading expected{{Entry{true, std::nullopt}, Entry{true, 1}, Entry{true, 0}, Entry{true, 81}}};
    EXPECT_EQ(heading_of(text).entries, expected.entries);
    EXPECT_EQ(heading_of(text).version(), (Version{1, 0, 81}));
}

TEST(Heading, reads_on_through_what_is_not_json) {
    const struct {
        std::string_view text;
        Entry patch;
    } cases[] = {
        {R"({"a":NaN,"b":[}{],"c":"\\","version_num_3":7)", {true, 7}},
        {R"({"version_num_3":NaN,"version_num_3":7})", {true, std::nullopt}},
        {R"({"version_num_3":8.5})", {true, std::nullopt}},
        {R"({"version_num_3":9223372036854775808})", {true, INT64_MAX}}, // 2^63, the least past 64 bits
        {R"({"version_num_3":1e300})", {true, INT64_MAX}},
        {R"({"version_num_3":1e400})", {true, INT64_MAX}},
        {R"({"version_num_3":-1e400})", {true, INT64_MIN}},
        {R"({"version_num_3":1e-400})", {true, {}}},
        {R"({"version_num_3":"7"})", {true, std::nullopt}},
        {R"({"version_num_3":[7]})", {true, std::nullopt}},
        {R"({"version_num_3")", {}},
        {R"({"version_num_3":)", {true, std::nullopt}},
        {R"({"version_num_3":"7)", {true, std::nullopt}},
        {R"({"version_num_3)", {}},
        {R"([{"version_num_3":7}])", {}},
        {R"({"zz":"version_num_3","b":7})", {}},
        // A quote after an even run of backslashes ends the string, after an odd one it is part of it.
        {R"({"a":"\\\\","version_num_3":7})", {true, 7}},
        {R"({"a":"\\\"version_num_3\":6","version_num_3":7})", {true, 7}},
    };
    // Numbers past 64 bits are held to the nearest end of the range, while fractions, strings and
    // arrays leave the key found but without a number. A key with no colon after it counts as not
    // found.
    for (const auto& [text, patch] : cases)
        EXPECT_EQ(heading_of(text).entries[3], patch) << text;
}

/// Strings of escapes, as long names give them, lie ahead of the version and end where JSON ends them.
TEST(Heading, is_found_after_long_strings_of_escapes) {
    // The last escape is a backslash pair followed by an escaped quote, so neither half ends the
    // string.
    for (const std::string_view escape : {R"(\\)", R"(\")", R"(\u540d)", R"(\\\")"}) {
        std::string text = R"({"which_lang":1,"text_dungeon_name":")";
        for (int each = 0; each < 100'000; ++each)
            text += escape;
        // With the first escape the closing quote follows 200,000 backslashes, an even run, so it
        // does end the name.
        text += R"(","version_num_1":1,"version_num_2":0,"version_num_3":81})";
        EXPECT_EQ(heading_of(text).version(), (Version{1, 0, 81})) << escape;
    }
}

} // namespace
} // namespace quarnel
