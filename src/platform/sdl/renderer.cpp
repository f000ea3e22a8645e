#include "platform/sdl/renderer.h"

#include "platform/sdl/fonts.h"
#include "platform/stage.h"

#include <SDL_opengl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>

namespace quarnel {
namespace {

/// How far below the middle of a line its baseline lies, in ems. It centres capitals and Chinese alike.
constexpr double baseline_drop = 0.37;
/// The sprites may hold this many times the output's pixels before the unused ones go.
constexpr int screens_cached = 6;

int to_pixel(double position) {
    return static_cast<int>(std::lround(position));
}

Uint8 to_byte(double alpha) {
    return static_cast<Uint8>(to_pixel(255 * std::clamp(alpha, 0.0, 1.0)));
}

bool contains_ignoring_case(std::string_view text, std::string_view part) {
    const auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

/// What the driver behind an OpenGL renderer calls itself, if it says.
std::string_view gl_renderer_of(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return {};
    // The renderer has just made its context current.
    using Get_string = const GLubyte*(APIENTRY*)(GLenum);
    const auto get_string = reinterpret_cast<Get_string>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = SDL_GL_GetCurrentContext() && get_string ? get_string(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

} // namespace

std::optional<std::int64_t> room_to_map() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    std::int64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return std::int64_t(limit.rlim_cur) - pages * sysconf(_SC_PAGESIZE);
}

bool draws_on_the_cpu(std::string_view gl_renderer) {
    // Mesa's rasterisers, also under a layer such as one onto Vulkan, and those of other systems.
    constexpr std::array names{"llvmpipe", "softpipe", "software", "gdi generic"};
    return std::ranges::any_of(
        names, [&](std::string_view name) { return contains_ignoring_case(gl_renderer, name); });
}

Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_for(SDL_Window& window) {
    using Made = Owned<SDL_Renderer, SDL_DestroyRenderer>;
    const bool limited = room_to_map().has_value();
    if (limited) {
        // No OpenGL is loaded, whatever the player's hints say. Mesa's OpenGL on the CPU maps nearly 300 MiB
        // at once and 144 MiB for each core, two threads with their stacks and their allocator's arenas,
        // checks none of it, and dies of SIGSEGV where the limit cuts in, even where it would only show the
        // software renderer's frames.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    } else {
        // A window has one renderer at a time, so this one is gone before the next is made.
        Made first(SDL_CreateRenderer(&window, -1, 0));
        if (!first || SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !draws_on_the_cpu(gl_renderer_of(*first)))
            return first;
        // Else SDL would show each frame through a texture of the same slow OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (Made software{SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE)}; software || limited)
        return software;
    // Slow, but a game.
    return Made(SDL_CreateRenderer(&window, -1, 0));
}

Transform stage_in(Size stage, Size output) {
    const double scale = std::min(output.w / stage.w, output.h / stage.h);
    return {{std::floor((output.w - stage.w * scale) / 2), std::floor((output.h - stage.h * scale) / 2)},
            scale};
}

void Renderer::draw(Stage& stage) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&target_, &width, &height);
    to_output_ = stage_in(shown_, {double(width), double(height)});
    ++drawing_;

    SDL_RenderSetClipRect(&target_, nullptr);
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&target_);
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
    stage.paint(*this);
    SDL_RenderPresent(&target_);
    evict(std::int64_t{screens_cached} * width * height);
}

template <class Make>
const Renderer::Sprite& Renderer::sprite(std::string key, Make make) {
    const auto [entry, is_new] = sprites_.try_emplace(std::move(key));
    if (is_new)
        entry->second = make();
    entry->second.last_drawn = drawing_;
    return entry->second;
}

void Renderer::draw_picture(const Picture& picture, Rect box, const Blend& blend) {
    if (picture->flat()) {
        const std::uint32_t pixel = picture->pixels.front();
        return fill(box, pixel & 0xFFFFFF, 0, {blend.alpha * (pixel >> 24) / 255, blend.clip});
    }
    const SDL_Rect place = to_pixels(box);
    if (SDL_RectEmpty(&place))
        return;
    const auto make = [&] {
        Sprite made = sprite_of(*view_of(*picture), place.w, place.h);
        made.picture = picture;
        return made;
    };
    copy(sprite(fmt::format("picture {} {} {}", fmt::ptr(picture), place.w, place.h), make), place.x, place.y,
         blend);
}

void Renderer::fill(Rect box, Colour colour, double corner_radius, const Blend& blend) {
    const SDL_Rect place = to_pixels(box);
    if (SDL_RectEmpty(&place) || blend.alpha <= 0)
        return;
    const int radius = to_pixel(corner_radius * to_output_.scale);
    if (radius == 0) {
        clip_to(blend.clip);
        SDL_SetRenderDrawColor(&target_, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour),
                               to_byte(blend.alpha));
        SDL_RenderFillRect(&target_, &place);
        return;
    }
    const auto make = [&] {
        return sprite_of(*rounded_rectangle(place.w, place.h, radius, colour), place.w, place.h);
    };
    copy(sprite(fmt::format("plate {} {} {} {}", colour, place.w, place.h, radius), make), place.x, place.y,
         blend);
}

void Renderer::draw_text(std::string_view text, const Text_format& format, Rect box, const Blend& blend) {
    const Rect place = to_output_.apply(box);
    const int room = to_pixel(place.w);
    if (room <= 0)
        return;
    const auto make = [&] {
        const Fonts::Rendered_line line = fonts_.render(text, format, to_output_.scale);
        if (line.image.pixels.empty())
            return Sprite{};
        // Rounding alone may add a pixel or two, which is not worth blurring the letters for.
        const int width = line.image.width <= room + 2 ? line.image.width : room;
        Sprite made = sprite_of(*view_of(line.image), width, line.image.height);
        made.baseline = line.baseline;
        return made;
    };
    const double em = format.size * to_output_.scale;
    const Sprite& line = sprite(fmt::format("text {} {} {} {} {} {}", format.font, fonts_.standard_family(),
                                            em, format.colour, room, text),
                                make);
    copy(line, to_pixel(place.x), to_pixel(place.centre().y + baseline_drop * em) - line.baseline, blend);
}

Renderer::Sprite Renderer::sprite_of(SDL_Surface& surface, int width, int height) {
    const Surface resized =
        surface.w == width && surface.h == height ? nullptr : resampled(surface, width, height);
    Sprite made{.width = width, .height = height};
    made.texture.reset(SDL_CreateTextureFromSurface(&target_, resized ? resized.get() : &surface));
    return made;
}

void Renderer::copy(const Sprite& sprite, int x, int y, const Blend& blend) {
    const SDL_Rect place{x, y, sprite.width, sprite.height};
    clip_to(blend.clip);
    SDL_SetTextureAlphaMod(sprite.texture.get(), to_byte(blend.alpha));
    SDL_RenderCopy(&target_, sprite.texture.get(), nullptr, &place);
}

void Renderer::clip_to(Rect clip) {
    SDL_Rect pixels = to_pixels(clip);
    // To SDL an empty rectangle means no clipping at all; a sliver of a bar shows one pixel instead.
    pixels.w = std::max(pixels.w, 1);
    pixels.h = std::max(pixels.h, 1);
    SDL_RenderSetClipRect(&target_, &pixels);
}

/// Rounds the edges, not the size, so that boxes that touch still do.
SDL_Rect Renderer::to_pixels(Rect box) const {
    const Rect exact = to_output_.apply(box);
    const int x = to_pixel(exact.x);
    const int y = to_pixel(exact.y);
    return {x, y, to_pixel(exact.right()) - x, to_pixel(exact.bottom()) - y};
}

void Renderer::evict(std::int64_t most_pixels) {
    std::int64_t pixels = 0;
    for (const auto& entry : sprites_)
        pixels += entry.second.width * entry.second.height;
    if (pixels > most_pixels)
        std::erase_if(sprites_, [this](const auto& entry) { return entry.second.last_drawn != drawing_; });
}

} // namespace quarnel
