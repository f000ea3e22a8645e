#pragma once

#include "platform/text_field.h"

#include <string>

namespace quarnel {

class Shell;

/// Where the board of a message box, or of a dialog like one, stands.
inline constexpr double message_top = 105;

/// Adds the cover and the board of a message box, and gives the board's place.
Rect add_message_board(Node& parent, const Shell& shell);
/// The place of the text on a message board.
Rect message_text_box(Rect board);

enum class Layer_state { detached, requested, shown, dismissed };

/// A stack of modal message boxes, the one pushed last on top.
class Message_layer : public Node {
public:
    explicit Message_layer(Shell& shell);

    Layer_state msg_on() const { return msg_on_; }
    /// Shows the layer above the others once it is requested, and hides it once it is dismissed.
    void host_step();
    /// Drops every box undismissed.
    virtual void reset();

protected:
    /// A box with its cover and board. The first of a batch sounds.
    Node& push_box();
    /// Gives a box its text and its OK button.
    void fill_box(Node& box, std::string text, Flow flow);
    /// Runs when the top box has been dismissed.
    virtual void dismissed() {}
    void end_batch() { msg_on_ = Layer_state::dismissed; }

    Shell& shell_;

private:
    void dis_message(Node& box);

    Layer_state msg_on_ = Layer_state::detached;
};

} // namespace quarnel
