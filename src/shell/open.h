#pragma once

#include "shell/scene.h"

namespace quarnel {

/// The maker's logo, then the title with its language button and, for a new game, the choice of
/// difficulty.
class Open : public Scene {
public:
    Open(Shell& shell, bool new_game) : Scene(shell), new_game_(new_game) {}

    void stage_start() override;

private:
    void raise_logo(Node& logo);
    void show_title();
    void show_buttons();
    void pick_language();
    void start();
    void show_level_choice();
    void add_level_button(int level, Point position);
    void leave();

    bool new_game_;
    Subscription logo_motion_; ///< Its wait, then its rise.
    Node* buttons_ = nullptr;
};

} // namespace quarnel
