#include "model/json_heading.h"

#include <gtest/gtest.h>

namespace quarnel {
namespace {

using Entry = Heading::Entry;

Heading skimmed(std::string_view text, std::size_t chunk_size) {
    Heading_skimmer skimmer;
    for (std::size_t at = 0; at < text.size(); at += chunk_size)
        skimmer.take(text.substr(at, chunk_size));
    return skimmer.finish();
}

TEST(Heading, is_the_first_of_each_key_at_the_top_in_chunks_of_any_size) {
    const std::string_view text =
        R"({"a":"\"version_num_1\":5\\","b":[{"version_num_1":6}],"version\u005fnum_1" : 1 ,)"
        R"("version_num_2":-0.0e0,"version_num_3":81.0,"version_num_1":2,"which_lang":"en"})";
    const Heading expected{{Entry{true, std::nullopt}, Entry{true, 1}, Entry{true, 0}, Entry{true, 81}}};
    for (const std::size_t chunk_size :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, text.size()})
        EXPECT_EQ(skimmed(text, chunk_size).entries, expected.entries) << chunk_size;
}

TEST(Heading, reads_on_through_what_is_not_json) {
    const struct {
        std::string_view text;
        Entry patch;
    } cases[] = {
        {R"({"a":NaN,"b":[}{],"c":"\\","version_num_3":7)", {true, 7}},
        {R"({"version_num_3":NaN,"version_num_3":7})", {true, std::nullopt}},
        {R"({"version_num_3":8.5})", {true, std::nullopt}},
        {R"({"version_num_3":1e300})", {true, INT64_MAX}},
        {R"({"version_num_3":1e400})", {true, INT64_MAX}},
        {R"({"version_num_3":-1e400})", {true, INT64_MIN}},
        {R"({"version_num_3":1e-400})", {true, {}}},
        {R"({"version_num_3":"7"})", {true, std::nullopt}},
        {R"({"version_num_3":[7]})", {true, std::nullopt}},
        {R"({"version_num_3")", {}},
        {R"({"version_num_3":)", {}},
        {R"([{"version_num_3":7}])", {}},
        {R"({"zz":"version_num_3","b":7})", {}},
    };
    for (const auto& [text, patch] : cases)
        EXPECT_EQ(heading_of(text).entries[3], patch) << text;
}

TEST(Heading, is_known_once_each_part_of_the_version_is_read) {
    Heading_skimmer skimmer;
    skimmer.take(R"({"version_num_1":1,"version_num_2":0,"version_num_3":8)");
    EXPECT_FALSE(skimmer.has_version());
    skimmer.take("1,");
    EXPECT_TRUE(skimmer.has_version());
    EXPECT_EQ(skimmer.finish().version(), (Version{1, 0, 81}));
}

} // namespace
} // namespace quarnel
