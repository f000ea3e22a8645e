#include "platform/text_input.h"

#include "platform/painter.h"
#include "platform/stage.h"
#include "platform/utf8.h"

namespace quarnel {

Text_input::Text_input(std::string text, Text_format format, Size size)
    : Text_field(std::move(text), format, size) {
    on_tap([this] { focus(); });
}

void Text_input::focus() {
    stage()->set_focus(*this);
}

std::string Text_input::take_text() {
    std::string taken;
    edit_text([&](std::string& text) { taken.swap(text); });
    return taken;
}

void Text_input::type(std::string_view typed) {
    std::u32string characters = decode_utf8(typed);
    std::erase_if(characters,
                  [](char32_t c) { return c < U' ' || c == U'\x7F' || c == replacement_character; });
    set_composition("");
    edit_text([&](std::string& text) { text += encode_utf8(characters); });
}

void Text_input::backspace() {
    if (!composition_.empty() || text().empty())
        return;
    edit_text([](std::string& text) {
        std::string_view kept = text;
        take_last_character(kept);
        text.resize(kept.size());
    });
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

    // A text too long for the box shows its end, where the caret is, and only that end is laid out.
    const double room = box.w - 2 * stroke;
    const Text_line composed = fit_end(composition_, room, advance);
    const Text_line typed = composed.whole ? fit_end(text(), room - composed.width, advance) : Text_line{};
    const double width = typed.width + composed.width;
    painter.draw_text(typed.text + composed.text, format(), {0, 0, width, box.h});

    const double em = format().size;
    const double top = (box.h - em) / 2;
    painter.fill({typed.width, top + em, composed.width, stroke}, format().colour);
    if (stage()->focused() == this)
        painter.fill({width + stroke / 2, top - stroke, stroke, em + 2 * stroke}, format().colour);
}

} // namespace quarnel
