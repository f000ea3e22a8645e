#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// The settings: the adventurer limit and the two hint switches.
class Setup_click : public Panel {
public:
    using Panel::Panel;

private:
    void show_board(Node& board) override;
    /// Gives the place of the controls under the heading.
    Rect add_heading(Node& board, Rect frame, int line, const std::string& text);
    void add_limit(Node& board, Rect place);
    void add_toggle(Node& board, Rect place, bool& setting, const Picture& on, const Picture& off);
    void change_limit(int change);
};

} // namespace quarnel
