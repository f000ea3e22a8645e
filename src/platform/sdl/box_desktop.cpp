#include "platform/sdl/box_desktop.h"

#include "platform/sdl/files.h"
#include "platform/sdl/window.h"

#include <stdexcept>

namespace quarnel {
namespace {

bool is_enter(const SDL_KeyboardEvent& key) {
    return key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
}

bool is_closed(const SDL_Event& event) {
    return event.type == SDL_QUIT ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

} // namespace

Box_desktop::Box_desktop() : backend_(fonts_, Loader(data_folder(), decode_picture)) {
    if (setup_fault(fonts_, backend_.loader))
        throw std::runtime_error("a message box can't be drawn without the fonts and the pictures");
    // A signal ends this process as it would any other, not just the box on show.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    video_ = std::make_unique<Video>();
}

Box_desktop::~Box_desktop() = default;

void Box_desktop::show(Size size) {
    Window window(backend_, fonts_, size, Sizing::fixed);
    answered_ = false;
    // Enter ends a box as it comes up, once it has gone down here: the key that ended one box, or that
    // the game had, can't end the next too.
    bool enter_pressed = false;
    SDL_Event event;
    while (!answered_) {
        window.show_frame();
        if (SDL_WaitEvent(&event) == 0 || is_closed(event))
            return;
        if (event.type == SDL_KEYDOWN && is_enter(event.key))
            enter_pressed = true;
        else if (event.type == SDL_KEYUP && is_enter(event.key) && enter_pressed)
            return;
        window.handle(event);
        backend_.stage.sweep();
    }
}

} // namespace quarnel
