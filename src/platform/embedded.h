#pragma once

#include <span>
#include <string_view>

namespace quarnel {

/// A file of embedded/, or the English string table, compiled into the program.
struct Embedded_file {
    std::string_view symbol;
    std::string_view bytes;
    bool picture = false; ///< A PNG or JPEG file; the others are sounds, and the table.
};

std::span<const Embedded_file> embedded_files();
/// Empty if there is no such file.
std::string_view embedded_file(std::string_view symbol);

} // namespace quarnel
