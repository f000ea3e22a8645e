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

double width_of(std::u32string_view text, const Measure& measure);

/// Condenses a line to fit; past half its width it is cut short, and ends in an ellipsis.
Text_line fit_line(std::string_view text, double width, const Measure& measure);

/// Breaks a text at its line feeds, between words, and between Chinese characters.
std::vector<Text_line> wrap_text(std::string_view text, double width, const Measure& measure);

} // namespace quarnel
