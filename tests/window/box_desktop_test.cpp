// The window of a message box, under Xvfb.

#include "platform/sdl/box_desktop.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace quarnel {
namespace {

SDL_Event enter_key(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_RETURN;
    event.key.keysym.sym = SDLK_RETURN;
    return event;
}

int waiting(Uint32 first_type, Uint32 last_type) {
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, first_type, last_type);
}

TEST(Box_desktop, a_box_ends_at_an_enter_pressed_over_it_and_not_at_one_that_went_down_before) {
    Box_desktop desktop;
    // The Enter that the game had down comes up over the box, and then the player presses Enter. The quit
    // after them ends the box whatever becomes of the keys.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    for (SDL_Event event : {enter_key(SDL_KEYUP), enter_key(SDL_KEYDOWN), enter_key(SDL_KEYUP), quit})
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    desktop.show({200, 100});
    EXPECT_EQ(waiting(SDL_KEYDOWN, SDL_KEYUP), 0) << "the box ended before the player's own Enter";
    EXPECT_EQ(waiting(SDL_QUIT, SDL_QUIT), 1) << "Enter did not end the box";
}

} // namespace
} // namespace quarnel
