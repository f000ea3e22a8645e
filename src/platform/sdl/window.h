#pragma once

#include "platform/sdl/renderer.h"

#include <optional>

namespace quarnel {

struct Backend;

/// SDL's video, which windows share: it is set up while one of these lives.
class Video {
public:
    /// Throws `std::runtime_error` if there is no display.
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
};

/// Whether the player may change a window's size.
enum class Sizing { free, fixed };

/// The game's window, or a message box's: it shows the stage, and turns SDL's events into input and notices.
class Window {
public:
    /// Shows the top left `shown` units of the stage, at the scale of the game's window, in the middle of the
    /// desktop. Throws `std::runtime_error`, with a line for the player, if there is no display or no memory
    /// for the window.
    Window(Backend& backend, Fonts& fonts, Size shown = whole_stage.size(), Sizing sizing = Sizing::free);

    void handle(const SDL_Event& event);
    /// Draws the stage, if it has changed or the window has been exposed.
    void show_frame();

private:
    void handle_window_event(const SDL_WindowEvent& event);
    void handle_key(SDL_Keycode key);
    void follow_focus();
    /// From stage units to the window's, in which the pointer moves.
    Transform to_window() const;

    Backend& backend_;
    Size shown_;
    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
    std::optional<Renderer> renderer_;
    bool exposed_ = true;
};

} // namespace quarnel
