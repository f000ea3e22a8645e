/*
 * Checks how text is wrapped into lines, squeezed or cut to a width, and shortened before it is
 * measured. The tests pass in their own measuring functions, so no font is needed and widths can
 * be worked out by counting characters. Some of these functions also count their calls, which
 * shows that the work doesn't grow with the length of the text.
 */
#include "platform/text_layout.h"

#include <gtest/gtest.h>

namespace quarnel {
namespace {

double one_each(char32_t /*character*/) {
    return 1;
}

TEST(Text_layout, lines_break_between_words_and_between_chinese_characters) {
    // Each line is followed by a bar, so no line ("") differs from an empty one ("a||b|"). In the
    // third case five characters would fit, but the full stop would then begin the next line, so
    // the character before it moves down as well. In the fifth, the number would end at 7 of 6, so
    // it moves down whole.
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
    // Six characters in a width of 3 are exactly the half that is allowed, so all are kept and the
    // reported width is the squeezed one.
    const Text_line condensed = fit_line("123456", 3, one_each);
    EXPECT_TRUE(condensed.whole && condensed.text == "123456" && condensed.width == 3);
    // Seven characters would need less than half, so the line is cut to the six that fit when
    // squeezed: five and the ellipsis.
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
    // The end of a line is neither squeezed nor marked with an ellipsis: four characters fill the
    // width of 4.
    const Text_line end = fit_end(ending, 4, counting);
    EXPECT_EQ(end.text, "城end");
    EXPECT_EQ(end.width, 4);
    EXPECT_FALSE(end.whole);
    EXPECT_LT(measured, 20);

    const Text_line whole = fit_end("城end", 4, counting);
    EXPECT_TRUE(whole.whole && whole.text == "城end");
}

TEST(Text_layout, a_box_keeps_no_more_of_a_long_text_than_it_can_show) {
    // Combining accents take no room, and so reach no end of the line by their width.
    const Measure accents_take_none = [](char32_t character) { return character == U'\u0301' ? 0.0 : 1.0; };
    std::string chinese;
    std::string accents = "e";
    for (int count = 0; count < 1'000'000; ++count) {
        chinese += "城x";
        accents += "\u0301";
    }
    const std::string accented = accents + "Dungeon";
    const struct {
        // References spare copying the long texts. The strings made from literals live as long as
        // the array, since its braces bind them directly.
        const std::string& text;
        double width;
        bool whole;
    } cases[] = {{chinese, 3, false}, {accented, 3, false},        {accented, 0, false}, {chinese, -1, false},
                 {"城x城x", 3, true}, {"e\u0301\u0301x", 3, true}, {"", 3, true}};
    for (const auto& [text, width, whole] : cases) {
        // `line_head` is given no measure, so it can't know that the accents take no room, and
        // must bound the text by itself.
        const std::string head = line_head(text, width);
        EXPECT_LT(head.size(), 100U);
        const Text_line shown = fit_line(text, width, accents_take_none);
        // Fitting the head must give the same line as fitting the whole text, including `whole`,
        // so the head has to keep enough to show that something was cut.
        const Text_line kept = fit_line(head, width, accents_take_none);
        EXPECT_TRUE(kept.text == shown.text && kept.width == shown.width && kept.whole == shown.whole)
            << kept.text << " against " << shown.text;
        EXPECT_EQ(shown.whole, whole) << shown.text;
    }

    int measured = 0;
    // Here the whole text is only 1 wide, so the width of 4 never fills and something other than
    // the width must end the walk backwards.
    const Text_line end = fit_end(accents, 4, [&](char32_t character) {
        ++measured;
        return accents_take_none(character);
    });
    EXPECT_FALSE(end.whole);
    EXPECT_LT(measured, 20);
}

} // namespace
} // namespace quarnel
