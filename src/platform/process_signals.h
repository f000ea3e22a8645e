#pragma once

namespace quarnel {

/// Sets how the process answers the signals that the game does not take as events. The game's `main()` calls
/// it before anything is saved or a window opens.
///
/// SIGXFSZ is ignored: a limit on the size of files would otherwise end the process at a save, and leave the
/// temporary file behind, where ignored it makes the write fail as a full disk does. SIGHUP, as the terminal
/// that started the game closes, is passed on as SIGTERM, which the desktop turns into the request to end
/// that saves the game first; unless the game was started to ignore it.
void set_signal_policy();

} // namespace quarnel
