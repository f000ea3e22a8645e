/*
 * Keeps the parts of the system services that need no particular platform: it vets links and logs
 * alerts before handing them to the virtual methods, and turns locales into language codes.
 */
#include "platform/system.h"

#include <algorithm>
#include <cstdio>

namespace quarnel {

bool System::open_link(std::string_view url) {
    const bool is_web_link = url.starts_with("http://") || url.starts_with("https://");
    // As a signed `char`, the bytes of UTF-8 characters would be negative and count as below the
    // space.
    const bool is_one_word = std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
    return is_web_link && is_one_word && launch_browser(std::string(url));
}

void System::alert(const Alert& alert) {
    // Not fmt::print, which throws if stderr is a file on a full disk.
    std::fprintf(stderr, "quarnel: %s\n", alert.text.c_str());
    show_message_box(alert);
}

std::string language_code_of(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language != "zh")
        return std::string(language);
    const auto names = [locale](std::string_view part) {
        return locale.find(part) != std::string_view::npos;
    };
    // A script outranks a region: "zh-Hans-HK" gives "zh-CN", "zh_HK.UTF-8" gives "zh-TW", and a
    // bare "zh" gives "zh-CN".
    const bool traditional = names("Hant") || (!names("Hans") && (names("TW") || names("HK") || names("MO")));
    return traditional ? "zh-TW" : "zh-CN";
}

} // namespace quarnel
