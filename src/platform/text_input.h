#pragma once

#include "platform/text_field.h"

namespace quarnel {

/// One line that the player types into. It draws no ground of its own.
class Text_input : public Text_field {
public:
    Text_input(std::string text, Text_format format, Size size);

    /// Takes the keyboard, as a tap on the input does. It must hang on a stage.
    void focus();
    void on_enter(Handler handler);
};

} // namespace quarnel
