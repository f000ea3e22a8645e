#pragma once

#include <csignal>

namespace quarnel {

/// Sets how the process answers the signals that the game does not take as events. The game's `main()` calls
/// it before anything is saved or a window opens.
///
/// SIGXFSZ is ignored: a limit on the size of files would otherwise end the process at a save, and leave the
/// temporary file behind, where ignored it makes the write fail as a full disk does. SIGHUP, as the terminal
/// that started the game closes, is passed on as SIGTERM, which the desktop turns into the request to end
/// that saves the game first; unless the game was started to ignore it.
void set_signal_policy();

/// While one lives, SIGTERM and SIGINT end the process at once with status 0, for a start that has so far
/// only read: it has nothing to save and nothing to leave half-done, and reading a large file may take
/// longer than the player should wait. The handling before it, or being ignored, comes back with its end.
class Ending_at_once {
public:
    Ending_at_once();
    Ending_at_once(const Ending_at_once&) = delete;
    Ending_at_once& operator=(const Ending_at_once&) = delete;
    ~Ending_at_once();

private:
    struct sigaction terminate_ {};
    struct sigaction interrupt_ {};
};

} // namespace quarnel
