#include "platform/store_folder.h"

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

TEST(Store_folder, the_home_in_the_user_database_is_the_users_own) {
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr) << "this user has no entry in the user database";
    EXPECT_EQ(this_environment().home_in_user_database(), entry->pw_dir);
}

} // namespace
} // namespace quarnel
