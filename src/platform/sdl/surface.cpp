/*
 * Makes, wraps, copies and resizes the ARGB surfaces from which the renderer's textures are made.
 * Alpha is kept straight, not premultiplied, except inside resampled, which converts before it
 * filters and back afterwards.
 */
#include "platform/sdl/surface.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace quarnel {
namespace {

constexpr Uint32 pixel_format = SDL_PIXELFORMAT_ARGB8888;

/// Only for those made by `new_surface`, whose rows have no padding.
std::span<Uint32> pixels_of(SDL_Surface& surface) {
    return {static_cast<Uint32*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

Surface stretched(SDL_Surface& source, int width, int height) {
    Surface result = new_surface(width, height);
    SDL_SoftStretchLinear(&source, nullptr, result.get(), nullptr);
    return result;
}

// Alpha 128 with a stored red of 64 gives back 64 * 255 / 128 = 127. Rounding may leave a channel
// slightly above its alpha, and without the cap it would spill into the next one. Alpha 0 is
// skipped, as it would divide by zero.
void undo_premultiplication(SDL_Surface& surface) {
    for (Uint32& pixel : pixels_of(surface)) {
        const Uint32 alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255)
            continue;
        const auto channel = [&](int shift) {
            return std::min(255U, (pixel >> shift & 255) * 255 / alpha) << shift;
        };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

} // namespace

Surface new_surface(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixel_format));
    if (!surface)
        throw std::bad_alloc();
    return surface;
}

// The pixels are borrowed, so the image must outlive the surface and its pixel vector must not be
// resized meanwhile.
Surface view_of(const Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()),
                                                      image.width, image.height, 32, image.width * 4,
                                                      pixel_format));
}

Image image_of(SDL_Surface& surface, std::string name) {
    Image image{std::move(name), surface.w, surface.h};
    image.pixels.resize(static_cast<std::size_t>(surface.w) * surface.h);
    // Without blending the alpha is copied as it is, not mixed with the empty image. The mode
    // stays set on the caller's surface.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, view_of(image).get(), nullptr);
    return image;
}

// From 100 to 20 pixels the width goes 100, 50, 25, 20, while enlarging takes one step. Both sizes
// must be at least 1, since halving rounds up and never gets below that. The source is read as
// ARGB8888, whatever its own format.
Surface resampled(SDL_Surface& source, int width, int height) {
    // Premultiplied, or the colour of transparent pixels would creep into the edges.
    Surface result = new_surface(source.w, source.h);
    SDL_PremultiplyAlpha(source.w, source.h, pixel_format, source.pixels, source.pitch, pixel_format,
                         result->pixels, result->pitch);
    // Linear filtering skips pixels when it reduces by more than half, so it goes down by halves.
    while (result->w != width || result->h != height)
        result =
            stretched(*result, std::max(width, (result->w + 1) / 2), std::max(height, (result->h + 1) / 2));
    undo_premultiplication(*result);
    return result;
}

Surface rounded_rectangle(int width, int height, double radius, Colour colour) {
    Surface surface = new_surface(width, height);
    auto pixel = pixels_of(*surface).begin();
    // How far a pixel's centre lies past the straight part of a side, towards the corner; 0 along
    // the straight part.
    const auto beyond_straight = [radius](int position, int length) {
        return std::max(0.0, radius - std::min(position + 0.5, length - position - 0.5));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double distance = std::hypot(beyond_straight(x, width), beyond_straight(y, height));
            // The edge fades over one pixel. With radius 4, pixel (1, 0) lies hypot(2.5, 3.5) =
            // 4.30 out, so its cover is 0.20 and its alpha 51. The colour's top byte must be 0, as
            // the alpha is merged into it.
            const double cover = std::clamp(radius + 0.5 - distance, 0.0, 1.0);
            *pixel++ = static_cast<Uint32>(std::lround(cover * 255)) << 24 | colour;
        }
    }
    return surface;
}

} // namespace quarnel
