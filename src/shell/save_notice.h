#pragma once

#include "model/json_format.h"
#include "model/version.h"
#include "platform/load_fault.h"
#include "platform/store.h"
#include "shell/texts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quarnel {

/// Why a file of the saved game does not load, or cannot be written, in a form that any language can say.
struct Reason {
    /// Of its text in the string tables, less the "IDS_TEXT_" of its key; empty when `detail` alone says it.
    std::string_view name;
    std::string where; ///< the saved field, shown as {where}
    std::array<std::int64_t, 3> numbers{};
    std::string detail; ///< the system's own words for a rare error, which the tables do not say
};

// Each names every reason of its kind. A value that is no reason has no name, and says nothing.
Reason reason_of(const Damage& damage);
Reason reason_of(const Store::Contents& damaged);
/// The errors that a player's disk and machine give have a text of their own; a rare one is said in the
/// system's words.
Reason reason_of(const Store_error& error);
Reason reason_of_system_error(int error_number);
/// The reason in the language of the texts.
std::string said(const Reason& reason, const Texts& texts);

/// What the player must be told of the saved game. It is kept as data, so that it can be said in the
/// language of the game on disk once that language's table has loaded.
struct Save_notice {
    enum class Event {
        from_backup,      ///< the store did not load, and the backup did
        new_game,         ///< neither loaded, so a new game begins
        unreadable,       ///< a file could not be read; nothing has been touched but what has `changed`
        newer,            ///< a later version of the game wrote the game on disk; nothing has been touched
        in_use_elsewhere, ///< another copy of the game holds the folder
        unsaved,          ///< a save failed
    };
    /// What was wrong with the store, when the game goes on from its backup or anew.
    enum class Trouble { damaged, missing, empty };
    /// A file that the start wrote anew, or renamed to keep what did not load.
    struct Change {
        Store::Copy copy;
        std::string file;  ///< its name now
        bool kept = false; ///< renamed, rather than written anew
    };

    Event event;
    Trouble trouble = Trouble::damaged;
    std::string file; ///< that could not be read or written, that a later version wrote, or that did not load
    Reason reason;
    std::vector<Change> changed; ///< every file that the start wrote or renamed, in that order
    Version version;             ///< of a later version

    /// Whether play must not begin.
    bool ends_game() const {
        return event == Event::unreadable || event == Event::newer || event == Event::in_use_elsewhere;
    }
};

/// The notice in the language of the texts.
std::string said(const Save_notice& notice, const Texts& texts);
/// What the player is told of a font or a picture without which the game can't go on: a file to install
/// again, or that the machine refused it, and why.
std::string said(const Load_fault& fault, const Texts& texts);
/// What the player is told as the game ends because the memory ran out: that it cannot start, or, once it
/// has `started`, that it cannot go on.
std::string said_out_of_memory(bool started, const Texts& texts);

} // namespace quarnel
