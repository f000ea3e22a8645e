#pragma once

#include "shell/layout.h"

#include <optional>
#include <string>
#include <vector>

namespace quarnel {

class Loader;
class Shell;

/// The board of a hint, which may be long.
inline constexpr Rect tall_message{140, board_top, 520, 268};
/// The board of a few lines. It ends where the tall one does, so OK stays under the finger.
inline constexpr Rect short_message{tall_message.x, tall_message.bottom() - 124, tall_message.w, 124};

/// Adds the cover, the board and the tray of a message box, or of a dialog like one.
void add_message_board(Node& parent, const Shell& shell, Rect board);
/// The text of such a board, if it needs no scroll bar.
void add_message_text(Node& parent, std::string text, Rect board);

/// Lays out a message box that stands alone, as a window of its own shows it: from the top left corner, a
/// board as tall as the text needs, between the short and the tall one, and OK on the tray beneath it. The
/// parent must hang on a stage. Gives the size of the whole.
Size add_message_box(Node& parent, const Other_pic& pic, std::string text, Handler answered);
/// Loads just the pictures that such a box needs; says whether they all have.
bool load_message_box_pictures(Other_pic& pic, Loader& loader);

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
    struct Box {
        Rect board; ///< The tall one has a scroll bar.
        /// A box that still waits for its text has no OK either.
        std::optional<std::string> text;
    };

    /// The first of a batch sounds.
    void push_box(Box box);
    /// Shows the top of `boxes_`, and ends the batch if there is none.
    void show_top_box();
    /// Runs when the top box has been dismissed.
    virtual void dismissed() {}

    Shell& shell_;
    std::vector<Box> boxes_;

private:
    void dis_message();

    Layer_state msg_on_ = Layer_state::detached;
};

} // namespace quarnel
