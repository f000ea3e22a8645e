#pragma once

#include "platform/load_fault.h"
#include "platform/loader.h"
#include "platform/text_format.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quarnel {

/// The system's fonts, found through fontconfig.
class Fonts : public Font_metrics {
public:
    /// Check `fault` before the first text.
    Fonts();
    ~Fonts() override;

    void set_language(std::string_view code) override;
    double advance(char32_t character, const Text_format& format) override;

    struct Rendered_line {
        Image image;
        int baseline = 0; ///< In pixels from the top.
    };

    /// Rasterises one line at `scale` pixels to a unit.
    Rendered_line render(std::string_view text, const Text_format& format, double scale);
    /// Tells the standard font's faces apart, for whoever keeps rendered lines.
    std::string_view standard_family() const { return standard_family_; }
    /// Why the standard font can't be used, if it can't. No text can be measured or drawn then.
    const std::optional<Load_fault>& fault() const { return fault_; }

private:
    struct Library;
    struct Face;

    Face* find(std::string_view family);
    Face& face_for(const Text_format& format);

    std::unique_ptr<Library> library_;
    std::map<std::string, std::unique_ptr<Face>, std::less<>> faces_; ///< Null for a family not installed.
    std::string_view standard_family_;
    std::optional<Load_fault> fault_;
};

/// What the game can't start without and didn't get: the standard font, or else a picture compiled in.
std::optional<Load_fault> setup_fault(const Fonts& fonts, const Loader& loader);

} // namespace quarnel
