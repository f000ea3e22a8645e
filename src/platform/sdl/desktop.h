#pragma once

#include "platform/backend.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/messenger.h"
#include "platform/sdl/mixer.h"
#include "platform/system.h"

#include <optional>

namespace quarnel {

class Window;

/// The real machine: a window, its input, a sound device and real time.
class Desktop : private System {
public:
    /// Throws `std::runtime_error`, with a line for the player, if there is no display. Without the fonts or
    /// the pictures compiled in, it opens no window and no sound device, and gives the `fault` for the game
    /// to say.
    explicit Desktop(Store& store);
    ~Desktop() override;

    Platform platform() { return backend_.platform(mixer_, *this, store_); }
    /// Runs frames until the game ends, and gives its exit status.
    int run();

private:
    std::string language_code() const override;
    void keep_screen_awake() override;
    std::optional<Load_fault> fault() const override;
    void exit(int status) override { exit_status_ = status; }
    bool launch_browser(const std::string& url) override;
    void show_message_box(const Alert& alert) override;

    void set_time();

    Store& store_;
    Messenger messenger_;
    Fonts fonts_;
    Backend backend_;
    std::unique_ptr<Window> window_;
    Mixer mixer_{!fault()};
    std::optional<int> exit_status_;
};

} // namespace quarnel
