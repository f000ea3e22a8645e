/*
 * Lays out, measures, scrolls and paints a box of text. No layout is kept: `lines` works it out
 * anew at each call, and sizes, scroll limits and painting all start from it. Whatever alters the
 * look ends in `changed`, and a new text also goes back to the first line.
 */
#include "platform/text_field.h"

#include "platform/painter.h"
#include "platform/stage.h"

#include <algorithm>

namespace quarnel {
namespace {

double indent_of(Align align, double spare) {
    return align == Align::left ? 0 : align == Align::centre ? spare / 2 : spare;
}

} // namespace

Text_field::Text_field(std::string text, Text_format format, Size size, Align align, Flow flow)
    : text_(std::move(text)), format_(format), size_(size), align_(align), flow_(flow) {}

void Text_field::set_text(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    scroll_ = 1;
    changed();
}

void Text_field::edit_text(const std::function<void(std::string&)>& edit) {
    // Unlike `set_text`, this can't tell whether anything changed without keeping a copy, so it
    // always reports a change.
    edit(text_);
    scroll_ = 1;
    changed();
}

void Text_field::set_format(Text_format format) {
    if (format == format_)
        return;
    format_ = format;
    changed();
}

void Text_field::set_line_pitch(double ems) {
    line_pitch_ = ems;
    changed();
}

Size Text_field::text_size() const {
    Size size;
    for (const Text_line& line : lines())
        size = {std::max(size.w, line.width), size.h + line_height()};
    return size;
}

bool Text_field::fits() const {
    // A condensed line still counts as whole; `fit_line` clears `whole` only when it has cut the
    // text short.
    if (flow_ == Flow::line)
        return lines().front().whole && format_.size <= size_.h;
    return flow_ == Flow::scrolling || max_scroll() == 1;
}

int Text_field::max_scroll() const {
    return std::max(1, static_cast<int>(lines().size()) - lines_shown() + 1);
}

void Text_field::set_scroll(int first_line) {
    first_line = std::clamp(first_line, 1, max_scroll());
    // Stopping here also keeps a handler of `scrolled` that sets the same line again from going
    // round forever.
    if (first_line == scroll_)
        return;
    scroll_ = first_line;
    changed();
    scrolled.emit();
}

Rect Text_field::own_bounds() const {
    return {0, 0, size_.w, size_.h};
}

void Text_field::paint(const Painter& painter) const {
    const std::vector<Text_line> all = lines();
    const double pitch = flow_ == Flow::line ? size_.h : line_height();
    for (int row = 0; row < lines_shown() && scroll_ + row <= std::ssize(all); ++row) {
        const Text_line& line = all[scroll_ - 1 + row];
        painter.draw_text(line.text, format_,
                          {indent_of(align_, size_.w - line.width), row * pitch, line.width, pitch});
    }
}

Measure Text_field::measure() const {
    // The function holds `this`, so it must not outlive the field, and it looks up the stage at
    // each character.
    return [this](char32_t character) { return stage()->fonts().advance(character, format_); };
}

std::vector<Text_line> Text_field::lines() const {
    if (flow_ == Flow::line)
        return {fit_line(text_, size_.w, measure())};
    return wrap_text(text_, size_.w, measure());
}

int Text_field::lines_shown() const {
    // A box 100 high with lines of 24 shows 4; one lower than a single line still shows 1.
    return flow_ == Flow::line ? 1 : std::max(1, static_cast<int>(size_.h / line_height()));
}

} // namespace quarnel
