/*
 * Builds a dialog with two answers as a child of the owner.
 */
#include "widgets/confirm_dialog.h"

#include "shell/layout.h"
#include "shell/shell.h"

namespace quarnel {

void show_confirm(Node& owner, Shell& shell, std::string question, Handler accepted, Handler declined) {
    Node& dialog = owner.add();
    constexpr Rect board = short_message;
    add_message_board(dialog, shell, board);
    add_message_text(dialog, std::move(question), board);
    // The accepted handler is called without a test, so it must hold something callable; the
    // declined one may be empty. The shell must outlive the dialog, since the refusal uses it for
    // its sound.
    add_button(dialog, shell.pic.btn_ok_pic, below_right(board), [&dialog, accepted = std::move(accepted)] {
        dialog.remove();
        accepted();
    });
    add_button(dialog, shell.pic.btn_cancel_pic, below_left(board),
               [&dialog, &shell, declined = std::move(declined)] {
                   shell.play(Sound::cancel_sound);
                   dialog.remove();
                   if (declined)
                       declined();
               });
}

} // namespace quarnel
