#pragma once

#include "platform/text_field.h"

namespace quarnel {

class Other_pic;

/// The scroll bar beside a text field. Only its thumb answers; the arrows are ornament.
class MyTextScroll : public Node {
public:
    /// The field must hang on the stage, and last as long as the bar.
    MyTextScroll(const Other_pic& pic, Text_field& field);

private:
    void follow_thumb();
    void follow_field();

    Text_field& field_;
    Node* thumb_ = nullptr;
    Rect travel_; ///< The line along which the thumb's corner moves.
};

} // namespace quarnel
