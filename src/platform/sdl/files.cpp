/*
 * Turns the bytes of an image file into a picture through SDL_image, and finds the folder that
 * holds the game's data.
 */
#include "platform/sdl/files.h"

#include "platform/sdl/surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>

namespace quarnel {
namespace {

std::filesystem::path taken_path(char* path, const std::filesystem::path& otherwise) {
    const Owned<char, SDL_free> owned(path);
    return path ? path : otherwise;
}

} // namespace

Picture decode_picture(std::string_view file, std::string name) {
    // Decoding from memory opens no file, so ENOMEM is left by an allocation that failed, and by nothing
    // else.
    errno = 0;
    const Surface decoded(
        IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    if (!decoded && errno == ENOMEM)
        throw std::bad_alloc();
    if (!decoded)
        return nullptr;
    Image image = image_of(*decoded, std::move(name));
    // If no two neighbours differ, all pixels are equal: four of value 7 shrink to a single 7,
    // while width and height stay as they are.
    if (std::ranges::adjacent_find(image.pixels, std::not_equal_to{}) == image.pixels.end())
        image.pixels = std::vector{image.pixels.front()};
    return std::make_shared<Image>(std::move(image));
}

std::filesystem::path data_folder() {
    const std::filesystem::path beside = taken_path(SDL_GetBasePath(), ".");
    std::error_code ignored;
    // With the error code passed, a folder that can't be examined counts as absent instead of
    // throwing.
    return std::filesystem::exists(beside / "pic", ignored) ? beside : beside / "../share/quarnel";
}

} // namespace quarnel
