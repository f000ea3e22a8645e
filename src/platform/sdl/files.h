#pragma once

#include "platform/loader.h"

#include <filesystem>

namespace quarnel {

/// A `Loader::Decoder`.
Picture decode_picture(std::string_view file, std::string name);

/// Where the game's data lies: beside the program, or in its install prefix.
std::filesystem::path data_folder();

} // namespace quarnel
