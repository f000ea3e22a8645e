#pragma once

#include "widgets/panel.h"

namespace quarnel {

/// Lets the player type a new name for a creature or for the dungeon, and saves it as typed.
class Rename_dialog : public Panel {
public:
    /// `target` is the world's name to overwrite; nothing may move it while the dialog is open.
    Rename_dialog(Shell& shell, std::string& target) : Panel(shell), target_(target) {}

private:
    void show_board(Node& board) override;
    void rename_ok(std::string name);

    std::string& target_;
};

} // namespace quarnel
