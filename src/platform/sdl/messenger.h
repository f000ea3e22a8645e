#pragma once

#include <string>

namespace quarnel {

/// Shows native message boxes from a process of its own. Such a box waits for the player, and in the game's
/// process it would stop the frames, the saves and the handling of a signal until then.
class Messenger {
public:
    /// Must come before any display is opened: the other process starts as a copy of this one.
    Messenger();
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;
    /// What has been sent is still shown, and the other process ends once the player has seen it.
    ~Messenger();

    /// Returns at once.
    void show(const std::string& message);

private:
    int socket_ = -1; ///< none if the other process could not be started
};

} // namespace quarnel
