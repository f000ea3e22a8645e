#pragma once

#include <csignal>

namespace quarnel {

/// Sets how the process answers signals. The game's `main()` calls it first, before anything is read, saved
/// or shown, so that no request to end can come while nothing answers it.
///
/// SIGTERM and SIGINT are requests to end, which `take_request_to_end` hands to the frames; the desktop's own
/// handling of them is left off. SIGHUP, as the terminal that started the game closes, is passed on as
/// SIGTERM. A signal that the game was started to ignore stays ignored. SIGXFSZ is ignored: a limit on the
/// size of files would otherwise end the process at a save, and leave the temporary file behind, where
/// ignored it makes the write fail as a full disk does.
void set_signal_policy();

/// Whether a request to end has come since the last call.
bool take_request_to_end();

/// While one lives, SIGTERM and SIGINT end the process at once with status 0, for a start that has so far
/// only read: it has nothing to save and nothing to leave half-done, and reading a large file may take
/// longer than the player should wait. A request that came before it, early in the start, ends the process
/// as it begins. The handling before it, or being ignored, comes back with its end.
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
