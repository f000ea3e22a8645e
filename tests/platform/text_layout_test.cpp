#include "platform/text_layout.h"

#include <gtest/gtest.h>

namespace quarnel {
namespace {

double one_each(char32_t /*character*/) {
    return 1;
}

TEST(Text_layout, lines_break_between_words_and_between_chinese_characters) {
    const struct {
        const char* text;
        double width;
        const char* lines;
    } cases[] = {
        {"dig deep and grow", 8, "dig deep|and grow|"},
        {"unbreakable", 5, "unbre|akabl|e|"},
        {"挖地下城吧。快點", 5, "挖地下城|吧。快點|"},
        {"請按「OK」鍵", 4, "請按|「OK」|鍵|"},
        {"得到20000骨頭", 6, "得到|20000骨|頭|"},
        {"1.0078:\n\rfirst\n\r", 20, "1.0078:|first|"},
        {"a\n\nb", 20, "a||b|"},
        {"", 20, ""},
    };
    for (const auto& test : cases) {
        std::string lines;
        for (const Text_line& line : wrap_text(test.text, test.width, one_each))
            lines += line.text + "|";
        EXPECT_EQ(lines, test.lines);
    }
}

TEST(Text_layout, a_line_is_condensed_to_half_its_width_and_then_cut_short) {
    const Text_line condensed = fit_line("123456", 3, one_each);
    EXPECT_TRUE(condensed.whole && condensed.text == "123456" && condensed.width == 3);
    const Text_line cut = fit_line("地下城4567", 3, one_each);
    EXPECT_FALSE(cut.whole);
    EXPECT_EQ(cut.text, "地下城45…");
}

TEST(Text_layout, of_a_line_however_long_only_what_is_shown_is_measured) {
    std::string long_line;
    for (int count = 0; count < 1'000'000; ++count)
        long_line += "城";
    const std::string ending = long_line + "end";
    int measured = 0;
    const Measure counting = [&measured](char32_t /*character*/) {
        ++measured;
        return 1.0;
    };

    const Text_line start = fit_line(ending, 3, counting);
    EXPECT_EQ(start.text, "城城城城城…");
    EXPECT_FALSE(start.whole);
    EXPECT_LT(measured, 20);

    measured = 0;
    const Text_line end = fit_end(ending, 4, counting);
    EXPECT_EQ(end.text, "城end");
    EXPECT_EQ(end.width, 4);
    EXPECT_FALSE(end.whole);
    EXPECT_LT(measured, 20);

    const Text_line whole = fit_end("城end", 4, counting);
    EXPECT_TRUE(whole.whole && whole.text == "城end");
}

TEST(Text_layout, a_box_keeps_no_more_of_a_long_text_than_it_can_show) {
    std::string long_line;
    for (int count = 0; count < 1'000'000; ++count)
        long_line += "城x";
    const std::string head = line_head(long_line, 3);
    EXPECT_LT(head.size(), 100U);
    const Text_line shown = fit_line(long_line, 3, one_each);
    const Text_line from_head = fit_line(head, 3, one_each);
    EXPECT_TRUE(from_head.text == shown.text && from_head.width == shown.width && !from_head.whole);

    EXPECT_EQ(line_head("城x城x", 3), "城x城x");
    // Of characters that take no room, the box shows that some are left out.
    const std::string unseen(3000, '\b');
    EXPECT_EQ(fit_line(line_head(unseen, 3), 3, [](char32_t c) { return c == U'…' ? 1.0 : 0.0; }).text,
              std::string(13, '\b') + "…");
}

} // namespace
} // namespace quarnel
