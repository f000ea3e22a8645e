#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

struct passwd;

namespace quarnel {

/// What the folder of the saved game is found from.
struct User_environment {
    const char* data_home = nullptr; ///< `XDG_DATA_HOME`, or null where it is unset
    const char* home = nullptr;      ///< `HOME`, or null where it is unset
    /// The home that the user database gives, or an empty text. Asked only when `HOME` doesn't serve.
    std::string (*home_in_user_database)() = nullptr;
};

/// This process's own.
User_environment this_environment();

/// Finds a user's entry in the user database as `getpwuid_r` does, keeping its texts in the buffer given.
using User_lookup = int (*)(uid_t user, passwd* entry, char* buffer, std::size_t size, passwd** found);

/// This user's home as `lookup` finds it, or an empty text.
std::string user_database_home(User_lookup lookup);

/// `quarnel` in the user's data folder: `$XDG_DATA_HOME`, or else `.local/share` in the home. As the XDG Base
/// Directory rules have it, a setting that is empty or relative counts as unset, so that nothing depends on
/// the working folder. Empty if no home is known.
std::filesystem::path store_folder(const User_environment& environment);

} // namespace quarnel
