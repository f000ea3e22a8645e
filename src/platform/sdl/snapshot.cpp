/*
 * Paints a single frame on a surface that lasts only for the call, and writes it out without its
 * alpha.
 */
#include "platform/sdl/snapshot.h"

#include "platform/sdl/renderer.h"

#include <SDL_image.h>

namespace quarnel {

bool save_snapshot(Stage& stage, Fonts& fonts, const std::filesystem::path& file) {
    const Surface surface = new_surface(int(s_width) * pixels_per_unit, int(s_height) * pixels_per_unit);
    const Owned<SDL_Renderer, SDL_DestroyRenderer> target(SDL_CreateSoftwareRenderer(surface.get()));
    if (!target)
        return false;
    // This temporary frees its textures at the end of the statement, while the target still
    // exists.
    Renderer(*target, fonts).draw(stage);
    const Surface opaque(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    return opaque && IMG_SavePNG(opaque.get(), file.c_str()) == 0;
}

} // namespace quarnel
