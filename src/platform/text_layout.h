#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

/// The width of a character.
using Measure = std::function<double(char32_t)>;

struct Text_line {
    std::string text;
    double width = 0; ///< As drawn: less than its natural width if it is condensed.
    bool whole = true;
};

/// Condenses a line to fit; past half its width it is cut short, and ends in an ellipsis. Only what is
/// shown is measured, so the length of the text costs nothing.
Text_line fit_line(std::string_view text, double width, const Measure& measure);
/// The start of a text that a box of the width keeps: as `fit_line` lays it out, it is the whole text,
/// however long and whatever its characters. A name may be millions of characters long, and is shown in many
/// boxes.
std::string line_head(std::string_view text, double width);
/// As much of the end of a line as fits in the width, uncondensed; the rest is left out.
Text_line fit_end(std::string_view text, double width, const Measure& measure);

/// Breaks a text at its line feeds, between words, and between Chinese characters.
std::vector<Text_line> wrap_text(std::string_view text, double width, const Measure& measure);

} // namespace quarnel
