#pragma once

#include "platform/load_fault.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarnel {

/// What a message box says, and the code of the language that it says it in ("zh-TW", "zh-CN", "en"),
/// which chooses the font.
struct Alert {
    std::string text;
    std::string language;

    friend bool operator==(const Alert&, const Alert&) = default;
};

/// The odd services of the operating system.
class System {
public:
    virtual ~System() = default;

    /// "zh-TW", "zh-CN", "en", or another code.
    virtual std::string language_code() const = 0;
    virtual void keep_screen_awake() = 0;
    /// What the machine could not set up for the game, which can't start without it: a font, or a picture
    /// compiled into the program.
    virtual std::optional<Load_fault> fault() const = 0;
    /// Opens an http or https link outside the game; says whether it could.
    bool open_link(std::string_view url);
    /// Says something on stderr and in a message box, which waits for the player while the game goes on.
    void alert(const Alert& alert);
    /// Ends the application once the present handler has returned.
    virtual void exit(int status) = 0;

private:
    virtual bool launch_browser(const std::string& url) = 0;
    virtual void show_message_box(const Alert& alert) = 0;
};

/// The game's code for a locale such as "zh_HK.UTF-8" or "en-GB".
std::string language_code_of(std::string_view locale);

} // namespace quarnel
