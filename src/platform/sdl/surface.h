#pragma once

#include "platform/picture.h"
#include "platform/sdl/owned.h"

#include <SDL.h>

namespace quarnel {

/// Always 32-bit ARGB here.
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

Surface new_surface(int width, int height);
/// A surface over the image's own pixels, of which it must have all.
Surface view_of(const Image& image);
/// A copy of a surface of any format.
Image image_of(SDL_Surface& surface, std::string name = {});
/// A smooth copy at another size, however much smaller.
Surface resampled(SDL_Surface& source, int width, int height);
Surface rounded_rectangle(int width, int height, double radius, Colour colour);

} // namespace quarnel
