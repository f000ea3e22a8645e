#pragma once

#include "platform/signal.h"

#include <set>

namespace quarnel {

/// What can take the player away from the game.
enum class Absence { background, advert };

/// The application's comings and goings. The game is active while nothing keeps the player away,
/// so the two notices strictly alternate.
class Lifecycle {
public:
    void set_away(Absence reason, bool away);
    bool is_away(Absence reason) const { return absences_.contains(reason); }
    bool active() const { return absences_.empty(); }

    Signal activated;
    Signal deactivated;
    /// The back key, the window's close button, SIGINT, SIGTERM or SIGHUP.
    Signal back_key;

private:
    std::set<Absence> absences_;
};

} // namespace quarnel
