#include "platform/sdl/box_desktop.h"

#include "platform/sdl/files.h"
#include "platform/sdl/window.h"

namespace quarnel {
namespace {

bool ends_box(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return true;
    case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
    // Not the key held down from the box before.
    case SDL_KEYDOWN:
        return event.key.repeat == 0 &&
               (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER);
    default: return false;
    }
}

} // namespace

Box_desktop::Box_desktop() : backend_(fonts_, Loader(data_folder(), decode_picture)) {
    // A signal ends this process as it would any other, not just the box on show.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    video_ = std::make_unique<Video>();
}

Box_desktop::~Box_desktop() = default;

void Box_desktop::show(Size size) {
    Window window(backend_, fonts_, size, Sizing::fixed);
    answered_ = false;
    SDL_Event event;
    while (!answered_) {
        window.show_frame();
        if (SDL_WaitEvent(&event) == 0 || ends_box(event))
            return;
        window.handle(event);
        backend_.stage.sweep();
    }
}

} // namespace quarnel
