#include "platform/sdl/fonts.h"

#include "platform/sdl/surface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace quarnel {
namespace {

// Asked for by these full names: plain "Noto Sans CJK" matches a font without Chinese.
constexpr std::string_view traditional_family = "Noto Sans CJK TC";
constexpr std::string_view simplified_family = "Noto Sans CJK SC";

/// Characters are measured at this size, so that a text is laid out alike in every window.
constexpr int measuring_size = 1000;

using Font = Owned<TTF_Font, TTF_CloseFont>;

Font open_font(FcPattern* found, int size) {
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(found, FC_FILE, 0, &file);
    FcPatternGetInteger(found, FC_INDEX, 0, &index);
    Font font(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), size, index));
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontKerning(font.get(), 0);
    }
    return font;
}

} // namespace

struct Fonts::Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }

    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
};

struct Fonts::Face {
    Font for_measuring;
    Font for_drawing;
    unsigned dots_per_inch = 0; ///< At which `for_drawing` is set.
    std::unordered_map<char32_t, int> advances;
};

Fonts::Fonts() : standard_family_(traditional_family) {
    errno = 0;
    try {
        library_ = std::make_unique<Library>();
        if (find(traditional_family))
            return;
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
    }
    // fontconfig leaves the errno of every file that it looks for and doesn't find, so only a machine short
    // of memory or of files tells a refusal from a font that isn't there.
    const bool refused = errno == ENOMEM || errno == EMFILE || errno == ENFILE;
    fault_ = Load_fault{
        .of = Load_fault::Of::font, .file = std::string(traditional_family), .refusal = refused ? errno : 0};
}

Fonts::~Fonts() = default;

void Fonts::set_language(std::string_view code) {
    standard_family_ = code == "zh-CN" && find(simplified_family) ? simplified_family : traditional_family;
}

double Fonts::advance(char32_t character, const Text_format& format) {
    Face& face = face_for(format);
    const auto [entry, is_new] = face.advances.try_emplace(character, 0);
    if (is_new)
        TTF_GlyphMetrics32(face.for_measuring.get(), character, nullptr, nullptr, nullptr, nullptr,
                           &entry->second);
    return entry->second * format.size / measuring_size;
}

Fonts::Rendered_line Fonts::render(std::string_view text, const Text_format& format, double scale) {
    // SDL_ttf takes whole point sizes only, but at one point the resolution gives the finer steps.
    Face& face = face_for(format);
    TTF_Font* font = face.for_drawing.get();
    const auto dots_per_inch = static_cast<unsigned>(std::lround(72 * format.size * scale));
    // Setting the size, even to the same, drops the cached glyphs.
    if (std::exchange(face.dots_per_inch, dots_per_inch) != dots_per_inch)
        TTF_SetFontSizeDPI(font, 1, dots_per_inch, dots_per_inch);

    const SDL_Color colour{Uint8(format.colour >> 16), Uint8(format.colour >> 8), Uint8(format.colour),
                           SDL_ALPHA_OPAQUE};
    const Surface line(TTF_RenderUTF8_Blended(font, std::string(text).c_str(), colour));
    return line ? Rendered_line{image_of(*line), TTF_FontAscent(font)} : Rendered_line{};
}

Fonts::Face* Fonts::find(std::string_view family) {
    if (const auto known = faces_.find(family); known != faces_.end())
        return known->second.get();

    // A listing, not a match: fontconfig would match any name with some font.
    const std::string name(family);
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(
        nullptr, FC_FAMILY, FcTypeString, name.c_str(), FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(
        FcFontList(library_->config.get(), wanted.get(), fields.get()));

    std::unique_ptr<Face>& entry = faces_[name];
    if (found && found->nfont > 0) {
        Face face{open_font(found->fonts[0], measuring_size), open_font(found->fonts[0], measuring_size)};
        if (face.for_measuring && face.for_drawing)
            entry = std::make_unique<Face>(std::move(face));
    }
    return entry.get();
}

Fonts::Face& Fonts::face_for(const Text_format& format) {
    Face* named = format.font.empty() ? nullptr : find(format.font);
    return named ? *named : *find(standard_family_);
}

std::optional<Load_fault> setup_fault(const Fonts& fonts, const Loader& loader) {
    return fonts.fault() ? fonts.fault() : loader.fault();
}

} // namespace quarnel
