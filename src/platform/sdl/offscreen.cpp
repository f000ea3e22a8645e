/*
 * Keeps one surface and a software renderer over it from one drawing to the next, so that save can
 * write out what draw last painted.
 */
#include "platform/sdl/offscreen.h"

#include "platform/sdl/renderer.h"
#include "platform/sdl/surface.h"

#include <SDL_image.h>

#include <stdexcept>

namespace quarnel {
namespace {

SDL_Renderer* software_renderer(SDL_Surface& surface) {
    SDL_Renderer* const made = SDL_CreateSoftwareRenderer(&surface);
    if (!made)
        throw std::runtime_error(SDL_GetError());
    return made;
}

} // namespace

// The members are made in this order and destroyed in reverse: the sprites' textures go before the
// SDL renderer, and that goes before the surface it draws on.
struct Offscreen::Target {
    Fonts& fonts;
    Surface surface = new_surface(int(s_width) * pixels_per_unit, int(s_height) * pixels_per_unit);
    Owned<SDL_Renderer, SDL_DestroyRenderer> software{software_renderer(*surface)};
    Renderer renderer{*software, fonts};
};

Offscreen::Offscreen(Fonts& fonts) : target_(new Target{fonts}) {}

Offscreen::~Offscreen() = default;

void Offscreen::draw(Stage& stage) {
    target_->renderer.draw(stage);
}

bool Offscreen::save(const std::filesystem::path& file) const {
    const Surface opaque(SDL_ConvertSurfaceFormat(target_->surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    return opaque && IMG_SavePNG(opaque.get(), file.c_str()) == 0;
}

} // namespace quarnel
