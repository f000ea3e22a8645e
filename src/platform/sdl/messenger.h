#pragma once

#include "platform/system.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/types.h>

namespace quarnel {

/// The argument that starts the program as the process that only shows message boxes.
inline constexpr std::string_view message_box_mode = "--message-boxes";

/// Shows a box in the process that calls it, and returns once the player has answered it.
using Native_box = std::function<void(const Alert&)>;

/// The system's own message box. It returns once the player has answered it.
void show_native_box(const Alert& alert);

/// Sends message boxes to a process of its own, which shows them one at a time. Such a box waits for the
/// player, and in the game's process it would stop the frames, the saves and the handling of a signal until
/// then.
class Messenger {
public:
    /// The other process is `program`: by default exactly this one's, even if its file has since been
    /// replaced. What can't reach it is shown `natively`.
    explicit Messenger(std::filesystem::path program = "/proc/self/exe",
                       Native_box natively = show_native_box);
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;
    /// What has been sent is still shown, and the other process ends once the player has answered it all.
    ~Messenger();

    /// Returns at once. The first box starts the other process: the program anew, in the mode that only shows
    /// boxes. Should it not start, have gone, or have no room for the whole box, the box is shown here,
    /// natively, and holds up the game.
    void show(const Alert& alert);
    /// Takes note that the other process has ended, so that it leaves no zombie. Call it once a frame.
    void reap();

private:
    void start();
    void let_go();

    std::filesystem::path program_;
    Native_box natively_;
    bool started_ = false;
    int socket_ = -1;   ///< none if the other process could not be started, or is gone
    pid_t process_ = 0; ///< until it has been reaped
};

/// In the process that shows the boxes: the next box that the game has sent. None once the game has ended and
/// every box has been read, or if the game did not start this process.
std::optional<Alert> next_message();

/// In the process that shows the boxes: shows each box that `next` gives until it gives none, in a window of
/// its own where `in_window` can, and natively where it says it can't. Once it throws, as where there is no
/// display or no memory for the window, every box that follows is shown natively.
void show_messages(const std::function<std::optional<Alert>()>& next,
                   const std::function<bool(const Alert&)>& in_window, const Native_box& natively);

} // namespace quarnel
