#include "platform/text_input.h"

#include "platform/painter.h"
#include "platform/stage.h"
#include "platform/utf8.h"

#include <algorithm>

namespace quarnel {
namespace {

/// From this capacity on, a text that fills half its buffer has the next one written ahead.
constexpr std::size_t long_text = std::size_t{1} << 20;
/// How much of the next buffer each key writes.
constexpr std::size_t ahead = std::size_t{1} << 16;

} // namespace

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
    std::string().swap(next_);
    return taken;
}

/// Memory that has never been written is far slower to write the first time than to copy into once it has
/// been, so a long text does not move to a larger buffer all in one frame. From half full, each key writes a
/// little more of the next buffer, and when the text's own is full it is copied into that one.
void Text_input::make_room(std::string& text, std::size_t more) {
    const std::size_t needed = text.size() + more;
    if (needed > text.capacity()) {
        if (next_.capacity() >= needed) {
            next_.assign(text);
            text.swap(next_);
            std::string().swap(next_);
        } else {
            // Nothing could be written ahead, as for a long text typed at once: room for as much again.
            text.reserve(2 * needed);
        }
    }
    if (text.capacity() >= long_text && needed >= text.capacity() / 2) {
        if (next_.capacity() < 2 * text.capacity()) {
            // Begun anew, as a larger buffer would copy what had been written of this one.
            std::string().swap(next_);
            next_.reserve(2 * text.capacity());
        }
        next_.resize(std::min(next_.size() + ahead, next_.capacity()));
    }
}

void Text_input::type(std::string_view typed) {
    std::string piece;
    piece.reserve(typed.size());
    for (std::string_view rest = typed; !rest.empty();) {
        const std::size_t length = character_length(rest);
        const bool control = length == 1 && (rest.front() < ' ' || rest.front() == '\x7F');
        if (length > 0 && !control)
            piece += rest.substr(0, length);
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    set_composition("");
    edit_text([&](std::string& text) {
        make_room(text, piece.size());
        text += piece;
    });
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
