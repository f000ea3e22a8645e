#pragma once

#include "platform/advert_service.h"
#include "widgets/panel.h"

#include <chrono>
#include <optional>

namespace quarnel {

/// Shows a rewarded video, and pays for the time that it kept the game in the background.
class Ad_click : public Panel {
public:
    Ad_click(Shell& shell, Advert_service& adverts) : Panel(shell), adverts_(adverts) {}

    /// Has the service prepare the first video of a game.
    static void init_vars(Advert_service& adverts);

private:
    void stage_start() override;
    void show_board(Node& /*board*/) override {}
    void handleActivate();
    void leave_active_2();

    Advert_service& adverts_;
    std::optional<std::chrono::milliseconds> start_time_;
    Subscription deactivated_;
    Subscription activated_;
};

} // namespace quarnel
