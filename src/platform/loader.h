#pragma once

#include "platform/picture.h"
#include "platform/signal.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quarnel {

/// The texts of an XLIFF file by key.
using String_table = std::map<std::string, std::string, std::less<>>;

/// Reads the game's data files, by paths such as "pic/room_1.png". Every load calls back, between
/// frames and never at once: with nothing if the file can't be read or decoded.
class Loader {
public:
    Subscription load_picture(std::string path, std::function<void(Picture)> done);
    Subscription load_text(std::string path, std::function<void(std::optional<std::string>)> done);
    Subscription load_string_table(std::string path, std::function<void(std::optional<String_table>)> done);

    /// A picture compiled into the program, such as "worldmap"; decoded at its first use.
    Picture embedded_picture(std::string_view symbol);
};

} // namespace quarnel
