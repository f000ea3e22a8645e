#include "platform/text_input.h"

#include "platform/painter.h"
#include "platform/stage.h"
#include "platform/utf8.h"

namespace quarnel {

Text_input::Text_input(std::string text, Text_format format, Size size, std::size_t most_chars)
    : Text_field(std::move(text), format, size), most_chars_(most_chars) {
    on_tap([this] { focus(); });
}

void Text_input::focus() {
    stage()->set_focus(*this);
}

void Text_input::type(std::string_view typed) {
    std::u32string characters = decode_utf8(typed);
    std::erase_if(characters,
                  [](char32_t c) { return c < U' ' || c == U'\x7F' || c == replacement_character; });
    const std::size_t room = most_chars_ - std::min(most_chars_, decode_utf8(text()).size());
    characters.resize(std::min(characters.size(), room));
    set_composition("");
    set_text(text() + encode_utf8(characters));
}

void Text_input::backspace() {
    std::u32string characters = decode_utf8(text());
    if (!composition_.empty() || characters.empty())
        return;
    characters.pop_back();
    set_text(encode_utf8(characters));
}

void Text_input::enter() {
    if (composition_.empty() && entered_)
        entered_();
}

void Text_input::set_composition(std::string composition) {
    composition_ = std::move(composition);
    changed();
}

void Text_input::paint(const Painter& painter) const {
    constexpr double stroke = 2;
    const Rect box = own_bounds();
    const Measure advance = measure();

    // A text too long for the box shows its end, where the caret is.
    const std::u32string all = decode_utf8(text() + composition_);
    std::size_t first = all.size();
    double width = 0;
    while (first > 0 && width + advance(all[first - 1]) <= box.w - 2 * stroke)
        width += advance(all[--first]);
    painter.draw_text(encode_utf8(all.substr(first)), format(), {0, 0, width, box.h});

    const double em = format().size;
    const double top = (box.h - em) / 2;
    const double composed = std::min(width, width_of(decode_utf8(composition_), advance));
    painter.fill({width - composed, top + em, composed, stroke}, format().colour);
    if (stage()->focused() == this)
        painter.fill({width + stroke / 2, top - stroke, stroke, em + 2 * stroke}, format().colour);
}

} // namespace quarnel
