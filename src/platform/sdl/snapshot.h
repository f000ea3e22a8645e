#pragma once

#include <filesystem>

namespace quarnel {

class Fonts;
class Stage;

/// Draws the stage at two pixels to a unit into a PNG file, with no window. Says whether it could.
bool save_snapshot(Stage& stage, Fonts& fonts, const std::filesystem::path& file);

} // namespace quarnel
