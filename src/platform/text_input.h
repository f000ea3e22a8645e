#pragma once

#include "platform/text_field.h"

namespace quarnel {

/// One line that the player types into. It draws no ground of its own.
class Text_input : public Text_field {
public:
    /// It takes a text of any length, and shows the end of one too long for it.
    Text_input(std::string text, Text_format format, Size size);

    /// Takes the keyboard, as a tap on the input does. It must hang on a stage.
    void focus();
    void on_enter(Handler handler) { entered_ = std::move(handler); }
    /// Hands over what has been typed, which may be long, and leaves the input empty.
    std::string take_text();

    // The keyboard's side.

    /// Appends the text as it was typed, less control characters and the bytes that begin no well-formed
    /// character.
    void type(std::string_view typed);
    void backspace();
    void enter();
    /// Shows what an input method has not yet committed. Until it does, the keys are its own.
    void set_composition(std::string composition);

private:
    void paint(const Painter& painter) const override;
    void make_room(std::string& text, std::size_t more);

    std::string composition_;
    std::string next_; ///< the buffer that a long text moves to once its own is full, written ahead
    Handler entered_;
};

} // namespace quarnel
