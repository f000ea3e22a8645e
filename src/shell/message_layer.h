#pragma once

#include "shell/layout.h"

#include <string>

namespace quarnel {

class Shell;

/// The board of a hint, which may be long.
inline constexpr Rect tall_message{140, board_top, 520, 268};
/// The board of a few lines. It ends where the tall one does, so OK stays under the finger.
inline constexpr Rect short_message{tall_message.x, tall_message.bottom() - 124, tall_message.w, 124};

/// Adds the cover, the board and the tray of a message box, or of a dialog like one.
void add_message_board(Node& parent, const Shell& shell, Rect board);
/// The text of such a board, if it needs no scroll bar.
void add_message_text(Node& parent, std::string text, Rect board);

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
    Node& push_box(Rect board);
    /// Gives a box on the tall board its text, with a scroll bar, and its OK button.
    void fill_tall_box(Node& box, std::string text);
    /// Pushes a whole box with no scroll bar.
    void push_short_box(std::string text, Rect board = short_message);
    /// Runs when the top box has been dismissed.
    virtual void dismissed() {}
    void end_batch() { msg_on_ = Layer_state::dismissed; }

    Shell& shell_;

private:
    void add_ok(Node& box, Rect board);
    void dis_message(Node& box);

    Layer_state msg_on_ = Layer_state::detached;
};

} // namespace quarnel
