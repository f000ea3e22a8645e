/*
 * Finds a compiled-in file by comparing its symbol with each in turn.
 */
#include "platform/embedded.h"

namespace quarnel {

std::string_view embedded_file(std::string_view symbol) {
    for (const Embedded_file& file : embedded_files())
        if (file.symbol == symbol)
            return file.bytes;
    return {};
}

} // namespace quarnel
