/*
 * Gives tests a scratch folder tied to an object's lifetime, and helpers that read and write whole
 * files as raw bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quarnel {

/// A fresh folder that is removed, with all it holds, at the end of a test.
class Temp_folder {
public:
    Temp_folder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quarnel-XXXXXX";
        // mkdtemp replaces the X's in place, so it needs a writable buffer, which then holds the
        // real path.
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
    }

    // A copy would remove the same folder when destroyed, while the other still used it.
    Temp_folder(const Temp_folder&) = delete;
    Temp_folder& operator=(const Temp_folder&) = delete;
    ~Temp_folder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string bytes_of(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

inline void overwrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace quarnel
