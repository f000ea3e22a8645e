#include "platform/sdl/window.h"

#include "platform/backend.h"
#include "platform/text_input.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>

namespace quarnel {
namespace {

[[noreturn]] void fail(std::string_view reason) {
    throw std::runtime_error(fmt::format("Can't open a window: {}", reason));
}

/// SDL's software renderer maps a frame of the window's size to draw in, and where it can't, SDL says only
/// that it found no renderer. So a window that can't be made where the room left under a limit on address
/// space would not hold two such frames, that one and as much again for all else that the call maps, is
/// put down to memory.
[[noreturn]] void fail_to_make(int width, int height) {
    const std::int64_t frame = std::int64_t{width} * height * std::int64_t{sizeof(Uint32)};
    if (const std::optional<std::int64_t> room = room_to_map(); room && *room < 2 * frame)
        throw std::bad_alloc();
    fail(SDL_GetError());
}

/// About three quarters of the desktop, in quarter steps so that the pictures scale evenly.
double comfortable_scale() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 1;
    const double full = stage_in(whole_stage.size(), {double(desktop.w), double(desktop.h)}).scale;
    return std::min(full, std::max(1.0, std::floor(full * 0.8 * 4) / 4));
}

} // namespace

Video::Video() {
    // Without a display SDL would fall back on a driver that shows nothing, and play on unseen.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        fail("there is no display.");
    // A touch arrives once, as the mouse's left button, and only that of the first finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The game answers signals itself, from the first thing that it does (`set_signal_policy`).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail(SDL_GetError());
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("the display does not answer.");
    }
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Backend& backend, Fonts& fonts, Size shown, Sizing sizing) : backend_(backend), shown_(shown) {
    const double scale = comfortable_scale();
    const Uint32 resizable = sizing == Sizing::free ? SDL_WINDOW_RESIZABLE : 0;
    const int width = int(shown.w * scale);
    const int height = int(shown.h * scale);
    window_.reset(SDL_CreateWindow("Quarnel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_HIDDEN | resizable | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_)
        target_ = renderer_for(*window_);
    if (!target_)
        fail_to_make(width, height);
    renderer_.emplace(*target_, fonts, shown);
    SDL_SetWindowMinimumSize(window_.get(), int(shown.w / 2), int(shown.h / 2));
    SDL_SetWindowIcon(window_.get(), view_of(*backend.loader.embedded_picture("icon")).get());
    // Only now, since SDL may have made the window anew for its renderer.
    SDL_ShowWindow(window_.get());
}

void Window::handle(const SDL_Event& event) {
    Stage& stage = backend_.stage;
    const auto on_stage = [this](const auto& mouse) {
        return to_window().undo({mouse.x + 0.5, mouse.y + 0.5});
    };
    switch (event.type) {
    case SDL_QUIT: return backend_.lifecycle.back_key.emit();
    case SDL_APP_WILLENTERBACKGROUND: return backend_.lifecycle.set_away(Absence::background, true);
    case SDL_APP_DIDENTERFOREGROUND: return backend_.lifecycle.set_away(Absence::background, false);
    case SDL_WINDOWEVENT: return handle_window_event(event.window);
    case SDL_RENDER_DEVICE_RESET:
        renderer_->drop_textures();
        exposed_ = true;
        break;
    case SDL_MOUSEMOTION: return stage.pointer_move(on_stage(event.motion));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage.pointer_down(on_stage(event.button));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage.pointer_up(on_stage(event.button));
        break;
    case SDL_KEYDOWN: return handle_key(event.key.keysym.sym);
    case SDL_TEXTINPUT:
        if (Text_input* input = stage.focused())
            input->type(event.text.text);
        break;
    case SDL_TEXTEDITING:
        if (Text_input* input = stage.focused())
            input->set_composition(event.edit.text);
        break;
    default: break;
    }
}

void Window::show_frame() {
    follow_focus();
    const bool minimised = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (minimised || !(exposed_ || backend_.stage.changed()))
        return;
    renderer_->draw(backend_.stage);
    exposed_ = false;
}

void Window::handle_window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return backend_.lifecycle.set_away(Absence::background, true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: backend_.lifecycle.set_away(Absence::background, false); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
    default: break;
    }
}

void Window::handle_key(SDL_Keycode key) {
    Text_input* input = backend_.stage.focused();
    if (key == SDLK_AC_BACK)
        backend_.lifecycle.back_key.emit();
    else if (input && key == SDLK_BACKSPACE)
        input->backspace();
    else if (input && (key == SDLK_RETURN || key == SDLK_KP_ENTER))
        input->enter();
}

/// Has the input method, or the on-screen keyboard, come and go with the text input.
void Window::follow_focus() {
    const Text_input* input = backend_.stage.focused();
    if ((input != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (!input)
        return SDL_StopTextInput();
    const Rect box = to_window().apply(input->stage_bounds());
    SDL_Rect area{int(box.x), int(box.y), int(box.w), int(box.h)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

Transform Window::to_window() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return stage_in(shown_, {double(width), double(height)});
}

} // namespace quarnel
