#pragma once

#include <string>
#include <string_view>

namespace quarnel {

/// The odd services of the operating system.
class System {
public:
    virtual ~System() = default;

    /// "zh-TW", "zh-CN", "en", or another code.
    virtual std::string language_code() const = 0;
    virtual void keep_screen_awake() = 0;
    /// Opens an http or https link outside the game; says whether it could.
    bool open_link(std::string_view url);
    /// Says something on stderr and in a native message box.
    void alert(const std::string& message);
    /// Ends the application once the present handler has returned.
    virtual void exit(int status) = 0;

private:
    virtual bool launch_browser(const std::string& url) = 0;
    virtual void show_message_box(const std::string& message) = 0;
};

/// The game's code for a locale such as "zh_HK.UTF-8" or "en-GB".
std::string language_code_of(std::string_view locale);

} // namespace quarnel
