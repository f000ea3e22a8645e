// Under Xvfb, whose OpenGL is drawn on the CPU.

#include "platform/sdl/box_desktop.h"
#include "platform/sdl/renderer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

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

TEST(Limited_address_space, a_window_draws_with_no_opengl_loaded) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitiser reserves more address space than the limit";
#endif
    // Each in a process of its own from its start, which has loaded no OpenGL yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // OpenGL drawn on the CPU needs more than the first even with no thread of its own, and more than the
    // second on eight cores.
    for (const rlim_t megabytes : {300, 1000}) {
        SCOPED_TRACE(megabytes);
        const auto draw = [megabytes] {
            const rlimit limit{megabytes << 20, RLIM_INFINITY};
            ::setrlimit(RLIMIT_AS, &limit);
            // A message box's window, made as the game's is, which draws once before it reads the quit.
            Box_desktop desktop;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            desktop.show({200, 100});
            std::_Exit(0);
        };
        EXPECT_EXIT(draw(), testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace quarnel
