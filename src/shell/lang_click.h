#pragma once

#include "platform/node.h"
#include "shell/lang.h"

namespace quarnel {

class Shell;

/// Adds the button in the title's corner that names the language in force.
Node& add_language_button(Node& parent, Shell& shell, Handler tapped);

/// The language picker. It takes itself off when it is done, and then calls `closed`.
class Lang_click : public Node {
public:
    Lang_click(Shell& shell, Handler closed);

private:
    void choose_lang(Language language);
    void leave_active();

    Shell& shell_;
    Handler closed_;
    Node* buttons_ = nullptr;
};

} // namespace quarnel
