#pragma once

#include <string>

namespace quarnel {

/// A font or a picture that the game can't do without, which didn't load.
struct Load_fault {
    enum class Of { font, picture };

    Of of = Of::picture;
    /// A picture's path, such as "pic/board_1.png", or the symbol of one compiled in; a font's family.
    std::string file;
    /// The errno of why the machine refused it, such as ENOMEM or EMFILE; 0 if it is missing or damaged,
    /// which only installing it again mends.
    int refusal = 0;

    friend bool operator==(const Load_fault&, const Load_fault&) = default;
};

} // namespace quarnel
