#include "platform/text_layout.h"

#include "platform/utf8.h"

#include <algorithm>

namespace quarnel {
namespace {

constexpr char32_t ellipsis = U'…';
/// In stage units, narrower than a hair space at the smallest size that the game uses. A line reaches only as
/// far as it would if no character were narrower, so that one of marks that take no room, such as
/// combining accents, ends as soon.
constexpr double narrowest = 0.5;
/// No line starts with one of these.
constexpr std::u32string_view closing_marks = U"，。、；：？！）」』》〉】”’…—～％·,.;:?!)%";
/// No line ends with one of these.
constexpr std::u32string_view opening_marks = U"（「『《〈【“‘(";

bool is_among(std::u32string_view marks, char32_t character) {
    return marks.find(character) != std::u32string_view::npos;
}

bool is_ideographic(char32_t character) {
    return character >= 0x2E80;
}

bool can_break_between(char32_t before, char32_t after) {
    if (after == U' ' || is_among(closing_marks, after) || is_among(opening_marks, before))
        return false;
    return before == U' ' || is_ideographic(before) || is_ideographic(after);
}

/// How many characters of a paragraph go on its next line; spaces may hang over the end.
std::size_t line_length(std::u32string_view text, double width, const Measure& measure) {
    std::size_t last_break = 0;
    double used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && can_break_between(text[i - 1], text[i]))
            last_break = i;
        used += measure(text[i]);
        if (used > width && text[i] != U' ' && i > 0)
            return last_break > 0 ? last_break : i;
    }
    return text.size();
}

double width_of(std::u32string_view text, const Measure& measure) {
    double width = 0;
    for (const char32_t character : text)
        width += measure(character);
    return width;
}

void wrap_paragraph(std::u32string_view text, double width, const Measure& measure,
                    std::vector<Text_line>& lines) {
    do {
        const std::size_t length = line_length(text, width, measure);
        std::u32string_view line = text.substr(0, length);
        line = line.substr(0, line.find_last_not_of(U' ') + 1);
        lines.push_back({encode_utf8(line), width_of(line, measure)});
        text.remove_prefix(length);
    } while (!text.empty());
}

} // namespace

Text_line fit_line(std::string_view text, double width, const Measure& measure) {
    // However long the text, only what could be shown is measured.
    const double most = 2 * width;
    std::u32string characters;
    double natural = 0;
    double reach = 0;
    std::string_view rest = text;
    while (!rest.empty() && reach <= most) {
        characters += take_character(rest);
        const double advance = measure(characters.back());
        natural += advance;
        reach += std::max(advance, narrowest);
    }
    if (rest.empty() && natural <= most)
        return {encode_utf8(characters), std::min(natural, width)};

    natural += measure(ellipsis);
    for (; natural > most && !characters.empty(); characters.pop_back())
        natural -= measure(characters.back());
    return {encode_utf8(characters + ellipsis), width, false};
}

std::string line_head(std::string_view text, double width) {
    // One character more than `fit_line` reads, so that it sees the text go on.
    const double most_read = std::clamp(2 * width / narrowest, 0.0, static_cast<double>(text.size()));
    std::string_view rest = text;
    for (std::size_t count = static_cast<std::size_t>(most_read) + 2; count > 0 && !rest.empty(); --count)
        take_character(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

Text_line fit_end(std::string_view text, double width, const Measure& measure) {
    std::u32string characters;
    double used = 0;
    double reach = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        std::string_view before = rest;
        const char32_t character = take_last_character(before);
        const double advance = measure(character);
        reach += std::max(advance, narrowest);
        if (reach > width)
            break;
        used += advance;
        characters += character;
        rest = before;
    }
    std::ranges::reverse(characters);
    return {encode_utf8(characters), used, rest.empty()};
}

std::vector<Text_line> wrap_text(std::string_view text, double width, const Measure& measure) {
    std::u32string characters = decode_utf8(text);
    // A carriage return only ever comes beside a line feed, with which it makes one break.
    std::erase(characters, U'\r');
    std::vector<Text_line> lines;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::u32string_view paragraph = rest.substr(0, rest.find(U'\n'));
        wrap_paragraph(paragraph, width, measure, lines);
        rest.remove_prefix(std::min(paragraph.size() + 1, rest.size()));
    }
    return lines;
}

} // namespace quarnel
