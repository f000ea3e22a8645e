// Under Xvfb, whose OpenGL is drawn on the CPU.

#include "platform/sdl/renderer.h"

#include <gtest/gtest.h>

namespace quarnel {
namespace {

std::string name_of(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
}

TEST(Renderer, the_software_renderer_takes_the_place_of_opengl_drawn_on_the_cpu) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const auto window = [] {
        return Owned<SDL_Window, SDL_DestroyWindow>(
            SDL_CreateWindow("Quarnel", 0, 0, 800, 500, SDL_WINDOW_HIDDEN));
    };
    {
        const auto first_window = window();
        const Owned<SDL_Renderer, SDL_DestroyRenderer> first(SDL_CreateRenderer(first_window.get(), -1, 0));
        ASSERT_EQ(name_of(first.get()), "opengl") << "SDL's first choice here, which the game must not keep";
    }
    const auto game_window = window();
    EXPECT_EQ(name_of(renderer_for(*game_window).get()), "software");
    SDL_Quit();
}

} // namespace
} // namespace quarnel
