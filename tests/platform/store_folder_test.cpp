/*
 * Checks how the folder for the game's files is chosen from two environment values and the user
 * database, and how the home is read from that database. The first test passes settings straight
 * to `store_folder`, so the real environment plays no part. The second passes made-up lookups to
 * `user_database_home`, and the last compares the lookup of the running process with `getpwuid`.
 */
#include "platform/store_folder.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace quarnel {
namespace {

std::string database_home() {
    return "/home/in-database";
}

std::string no_database_home() {
    return "";
}

std::string relative_database_home() {
    return "in-database";
}

TEST(Store_folder, follows_the_data_home_then_the_home_then_the_user_database_and_takes_no_relative_one) {
    const struct {
        const char* data_home;
        const char* home;
        std::string (*in_database)();
        const char* folder;
    } cases[] = {
        {"/data", "/home/set", database_home, "/data/quarnel"},
        {"/data/", nullptr, no_database_home, "/data/quarnel"},
        {nullptr, "/home/set", database_home, "/home/set/.local/share/quarnel"},
        {"", "/home/set", database_home, "/home/set/.local/share/quarnel"},
        {"data", "/home/set", database_home, "/home/set/.local/share/quarnel"},
        {nullptr, nullptr, database_home, "/home/in-database/.local/share/quarnel"},
        {"", "", database_home, "/home/in-database/.local/share/quarnel"},
        {"data", "home", database_home, "/home/in-database/.local/share/quarnel"},
        {nullptr, nullptr, no_database_home, ""},
        {"data", "home", relative_database_home, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << "XDG_DATA_HOME " << (test.data_home ? test.data_home : "unset") << ", HOME "
                     << (test.home ? test.home : "unset") << ", database " << test.in_database());
        EXPECT_EQ(store_folder({test.data_home, test.home, test.in_database}), test.folder);
    }
}

/// The user database's entry for a user whose home has `length` characters, as `getpwuid_r` gives it.
template <std::size_t length>
int entry_with_home(uid_t /*user*/, passwd* entry, char* buffer, std::size_t size, passwd** found) {
    *found = nullptr;
    // The home needs `length` characters and a terminator: one of 3000 needs 3001 bytes, so a
    // buffer of 3000 still gets ERANGE. Like `getpwuid_r`, this returns the error rather than
    // setting `errno`, and leaves `*found` null.
    if (size <= length)
        return ERANGE;
    const std::string home = "/" + std::string(length - 1, 'h');
    // `std::string::copy` writes no terminator, so the next line adds it, at the last index that
    // the size check allows.
    home.copy(buffer, length);
    buffer[length] = '\0';
    *entry = passwd{};
    // The entry only points into the caller's buffer, so the home must be copied out before that
    // buffer is resized or freed.
    entry->pw_dir = buffer;
    *found = entry;
    return 0;
}

TEST(Store_folder, a_home_too_long_for_the_first_buffer_is_found_in_a_larger_one) {
    const struct {
        User_lookup lookup;
        std::size_t home_length;
    } cases[] = {
        {entry_with_home<10>, 10},
        {entry_with_home<3000>, 3000},
        {entry_with_home<200'000>, 200'000},
        // Past any entry that a user database holds, it gives up.
        {entry_with_home<std::size_t{1} << 24>, 0},
    };
    // The last case expects length 0: a lookup that keeps answering ERANGE up to 16 MiB must end
    // in an empty home, not in an endless search.
    for (const auto& [lookup, home_length] : cases) {
        SCOPED_TRACE(home_length);
        EXPECT_EQ(user_database_home(lookup).size(), home_length);
    }
}

TEST(Store_folder, the_home_in_the_user_database_is_the_users_own) {
    const passwd* entry = ::getpwuid(::getuid());
    // The assertion ends the test here, since the next line reads through `entry`.
    ASSERT_NE(entry, nullptr) << "this user has no entry in the user database";
    EXPECT_EQ(this_environment().home_in_user_database(), entry->pw_dir);
}

} // namespace
} // namespace quarnel
