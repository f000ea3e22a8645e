#pragma once

#include <filesystem>
#include <memory>

namespace quarnel {

class Fonts;
class Stage;

/// Draws the stage at two pixels to a unit with the software renderer, and no window.
class Offscreen {
public:
    explicit Offscreen(Fonts& fonts);
    ~Offscreen();

    void draw(Stage& stage);
    /// Writes the last drawing as a PNG file, and says whether it could.
    bool save(const std::filesystem::path& file) const;

private:
    struct Target;
    std::unique_ptr<Target> target_;
};

} // namespace quarnel
