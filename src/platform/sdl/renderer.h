#pragma once

#include "platform/painter.h"
#include "platform/sdl/surface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quarnel {

class Fonts;
class Stage;

/// What the process may still map under its limit on address space (`ulimit -v`), if it has one.
std::optional<std::int64_t> room_to_map();

/// Whether an OpenGL driver that gives this renderer string draws on the CPU. SDL's own software
/// renderer is then several times quicker, as it runs no whole GL pipeline for each copy.
bool draws_on_the_cpu(std::string_view gl_renderer);

/// SDL's first choice of renderer for the window, unless that is OpenGL drawn on the CPU, when it is SDL's
/// software renderer if that can be made. A renderer that the player names in SDL's hint is kept. Under a
/// limit on address space it is the software renderer alone, drawn straight to the window.
Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_for(SDL_Window& window);

/// Where a stage of `stage` units lies in an output of the given size: as large as fits, in the middle.
Transform stage_in(Size stage, Size output);

/// Draws the stage through an SDL renderer, with or without a GPU. Every picture and line of text is
/// made once at exactly the size at which it is shown, so drawing it is a plain copy.
class Renderer : private Canvas {
public:
    /// Shows the top left `shown` units of the stage.
    Renderer(SDL_Renderer& target, Fonts& fonts, Size shown = whole_stage.size())
        : target_(target), fonts_(fonts), shown_(shown) {}

    void draw(Stage& stage);
    void drop_textures() { sprites_.clear(); }

private:
    struct Sprite {
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        int width = 0;
        int height = 0;
        int baseline = 0; ///< Of a text.
        Picture picture;  ///< Held so that no other can take its address, which is in the key.
        unsigned last_drawn = 0;
    };

    void draw_picture(const Picture& picture, Rect box, const Blend& blend) override;
    void fill(Rect box, Colour colour, double corner_radius, const Blend& blend) override;
    void draw_text(std::string_view text, const Text_format& format, Rect box, const Blend& blend) override;

    template <class Make>
    const Sprite& sprite(std::string key, Make make);
    Sprite sprite_of(SDL_Surface& surface, int width, int height);
    void copy(const Sprite& sprite, int x, int y, const Blend& blend);
    void clip_to(Rect clip);
    SDL_Rect to_pixels(Rect box) const;
    void evict(std::int64_t most_pixels);

    SDL_Renderer& target_;
    Fonts& fonts_;
    Size shown_;
    Transform to_output_;
    std::unordered_map<std::string, Sprite> sprites_;
    unsigned drawing_ = 0;
};

} // namespace quarnel
