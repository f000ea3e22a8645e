/*
 * Settles where the saved game lives, from two environment variables and, failing them, the user
 * database. `this_environment` gathers the sources and `store_folder` tries them in order. The
 * database is passed as a function, so it is read only once both variables have failed.
 */
#include "platform/store_folder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace quarnel {
namespace {

namespace fs = std::filesystem;

std::string user_home() {
    return user_database_home(::getpwuid_r);
}

/// Nothing for a setting that is unset, empty or relative.
fs::path absolute_or_none(const char* setting) {
    // A path can't be made from null, so an unset variable becomes an empty path, which is never
    // absolute.
    const fs::path path = setting ? setting : "";
    return path.is_absolute() ? path : fs::path();
}

} // namespace

User_environment this_environment() {
    return {.data_home = std::getenv("XDG_DATA_HOME"),
            .home = std::getenv("HOME"),
            .home_in_user_database = user_home};
}

std::string user_database_home(User_lookup lookup) {
    // The size that the system suggests is only a guess; a longer entry says so.
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means that the entry's texts did not fit. The buffer doubles from 1 KiB, and the last
    // try is made at 1 MiB.
    while (lookup(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < std::size_t{1} << 20)
        buffer.resize(2 * buffer.size());
    // `pw_dir` points into `buffer`, so it has to be copied into the returned string before the
    // buffer goes.
    return found && found->pw_dir ? found->pw_dir : "";
}

fs::path store_folder(const User_environment& environment) {
    fs::path data_home = absolute_or_none(environment.data_home);
    if (data_home.empty()) {
        fs::path home = absolute_or_none(environment.home);
        if (home.empty())
            home = absolute_or_none(environment.home_in_user_database().c_str());
        if (home.empty())
            return {};
        data_home = home / ".local/share";
    }
    return data_home / "quarnel";
}

} // namespace quarnel
