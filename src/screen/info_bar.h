#pragma once

#include "model/adv.h"
#include "platform/text_field.h"

namespace quarnel {

class Shell;

/// The board across the bottom: the details of the followed adventurer, or else a tip.
class Info_bar : public Node {
public:
    explicit Info_bar(Shell& shell);

    void show_add_info(const qn_advanturer& adventurer);
    /// Takes the details off, if they are shown.
    void clear_add_screen_info();
    /// Shows a tip; every tenth call puts another in its place.
    void refresh_notice();

private:
    const std::string& draw_tip();

    Shell& shell_;
    Node* content_;
    Text_field* tip_ = nullptr;
    int notice_count_ = 0;
};

} // namespace quarnel
