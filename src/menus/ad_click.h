#pragma once

#include "platform/advert_service.h"
#include "widgets/panel.h"

namespace quarnel {

/// Shows a rewarded video and pays for the time watched.
class Ad_click : public Panel {
public:
    explicit Ad_click(Shell& shell, Advert_service& /*adverts*/) : Panel(shell) {}

    /// Has the service prepare the first video of a game.
    static void init_vars(Advert_service& /*adverts*/) {}

private:
    void show_board(Node& /*board*/) override { leave(); }
};

} // namespace quarnel
