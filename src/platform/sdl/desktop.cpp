#include "platform/sdl/desktop.h"

#include "platform/sdl/files.h"
#include "platform/sdl/window.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr auto frame_time = std::chrono::nanoseconds(std::chrono::seconds(1)) / frames_per_second;

template <class Source>
milliseconds time_on() {
    return std::chrono::duration_cast<milliseconds>(Source::now().time_since_epoch());
}

} // namespace

Desktop::Desktop(Store& store)
    : store_(store), backend_(fonts_, Loader(data_folder(), decode_picture)),
      // A game that can't start only says why, and needs no window for it, nor the memory of one.
      window_(fault() ? nullptr : std::make_unique<Window>(backend_, fonts_)) {
    set_time();
}

Desktop::~Desktop() = default;

int Desktop::run() {
    steady_clock::time_point next_frame = steady_clock::now();
    while (!exit_status_) {
        const auto wait = std::chrono::ceil<milliseconds>(next_frame - steady_clock::now());
        const int wait_ms = std::max(0, static_cast<int>(wait.count()));
        SDL_Event event;
        bool has_event = false;
        if (window_)
            has_event = SDL_WaitEventTimeout(&event, wait_ms) != 0;
        else
            SDL_Delay(wait_ms);
        set_time();
        if (has_event) {
            window_->handle(event);
        } else if (steady_clock::now() >= next_frame) {
            backend_.run_frame();
            if (window_)
                window_->show_frame();
            messenger_.reap();
            // After a stall the game goes on from now, rather than racing to catch up.
            next_frame = std::max(next_frame + frame_time, steady_clock::now());
        }
    }
    return *exit_status_;
}

std::string Desktop::language_code() const {
    // These two take precedence over LANG, but SDL does not look at them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"})
        if (const char* setting = SDL_getenv(variable); setting && *setting != '\0')
            return language_code_of(setting);
    const Owned<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
    if (!locale || !locale->language)
        return {};
    return language_code_of(fmt::format("{}-{}", locale->language, locale->country ? locale->country : ""));
}

void Desktop::keep_screen_awake() {
    SDL_DisableScreenSaver();
}

std::optional<Load_fault> Desktop::fault() const {
    return setup_fault(fonts_, backend_.loader);
}

void Desktop::show_message_box(const Alert& alert) {
    messenger_.show(alert);
}

bool Desktop::launch_browser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

void Desktop::set_time() {
    backend_.clock.set_time(time_on<steady_clock>(), time_on<std::chrono::system_clock>());
}

} // namespace quarnel
