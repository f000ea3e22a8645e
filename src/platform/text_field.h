#pragma once

#include "platform/shapes.h"
#include "platform/text_format.h"
#include "platform/text_layout.h"

#include <functional>
#include <string>

namespace quarnel {

enum class Align { left, centre, right };

enum class Flow {
    line,      ///< One line, centred between top and bottom; condensed if it is too wide.
    wrapped,   ///< From the top, wrapped at the field's width.
    scrolling, ///< Wrapped, with a scroll bar that reaches the lines that don't fit.
};

/// A box of UTF-8 text.
class Text_field : public Node {
public:
    Text_field(std::string text, Text_format format, Size size, Align align = Align::left,
               Flow flow = Flow::line);

    void set_text(std::string text);
    void set_format(Text_format format);
    /// From one wrapped line to the next, in ems.
    void set_line_pitch(double ems);
    const std::string& text() const { return text_; }
    const Text_format& format() const { return format_; }

    // These measure the text, so the field must hang on a stage.

    /// The room that the text takes as it is laid out.
    Size text_size() const;
    /// Whether all of the text is shown, or can be reached by scrolling.
    bool fits() const;
    /// The largest first line; lines count from 1.
    int max_scroll() const;
    int scroll() const { return scroll_; }
    void set_scroll(int first_line);

    /// Emitted when the first line shown has changed.
    Signal scrolled;

protected:
    /// Changes the text where it lies, so that an edit costs nothing for the length of the text.
    void edit_text(const std::function<void(std::string&)>& edit);
    Rect own_bounds() const override;
    void paint(const Painter& painter) const override;
    Measure measure() const;

private:
    std::vector<Text_line> lines() const;
    int lines_shown() const;
    double line_height() const { return format_.size * line_pitch_; }

    std::string text_;
    Text_format format_;
    Size size_;
    Align align_;
    Flow flow_;
    double line_pitch_ = 1.2;
    int scroll_ = 1;
};

} // namespace quarnel
