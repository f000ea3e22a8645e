// What the game says of its saved game, and that it says it in the player's language.

#include "game/player.h"
#include "shell/string_tables.h"

#include <cerrno>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using Copy = Store::Copy;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;

struct Spoken {
    Language language;
    const char* table;
    const char* locale;
    const char* name;
};

constexpr Spoken traditional{Language::traditional_chinese, "lang/quarnel_zh_tw.xml", "zh-TW", "traditional"};
constexpr Spoken simplified{Language::simplified_chinese, "lang/quarnel_zh_cn.xml", "zh-CN", "simplified"};
constexpr Spoken english{Language::english, "lang/quarnel_en.xml", "en", "english"};

/// The language of the game on disk, and that of a system which speaks another.
struct Languages {
    Spoken on_disk;
    Spoken of_system;
};

void PrintTo(const Languages& languages, std::ostream* out) {
    *out << languages.on_disk.name << "_on_" << languages.of_system.name;
}

std::string game_in(Language language, int patch = version_num_3) {
    World world;
    world.which_lang = language;
    std::string json;
    Data::write(world, {}, json);
    const std::string ours = "\"version_num_3\":" + std::to_string(version_num_3);
    return json.replace(json.find(ours), ours.size(), "\"version_num_3\":" + std::to_string(patch));
}

/// A start on what a case puts on the disk.
struct Start {
    const char* name;
    /// Puts the files in place, in the language on disk and, where another language is wanted, the system's.
    /// It may hold the folder as another copy of the game would.
    std::function<std::unique_ptr<Store>(const fs::path& folder, Language on_disk, Language of_system)> put;
    /// What the notice must name, given the store's path.
    std::function<std::vector<std::string>(const fs::path& store)> names;
    bool ends = true;
    bool disk_speaks = true; ///< else nothing on the disk can be read, and the system's language is used
};

void put(const fs::path& folder, Copy copy, const std::string& json) {
    Store(folder).commit(json, copy);
}

std::vector<std::string> kept(const fs::path& store) {
    return {fs::path(store) += ".damaged-1"};
}

std::vector<std::string> unreadable(const fs::path& store) {
    return {store};
}

const Start starts[] = {
    {"damaged store",
     [](const fs::path& folder, Language language, Language /*of_system*/) {
         put(folder, Copy::current,
             fmt::format(R"({{"which_lang":{},"version_num_1":1}})", number_of(language)));
         put(folder, Copy::backup, game_in(language));
         return nullptr;
     },
     kept, false},
    {"damaged store, beside a backup in the system's language",
     [](const fs::path& folder, Language language, Language of_system) {
         put(folder, Copy::current,
             fmt::format(R"({{"which_lang":{},"version_num_1":1}})", number_of(language)));
         put(folder, Copy::backup, game_in(of_system));
         return nullptr;
     },
     kept, false},
    {"store that is no JSON, beside the backup",
     [](const fs::path& folder, Language language, Language /*of_system*/) {
         put(folder, Copy::current, R"({"version_num_1":)");
         put(folder, Copy::backup, game_in(language));
         return nullptr;
     },
     kept, false},
    {"store from a later version",
     [](const fs::path& folder, Language language, Language /*of_system*/) {
         put(folder, Copy::current, game_in(language, version_num_3 + 1));
         return nullptr;
     },
     [](const fs::path& store) {
         return std::vector<std::string>{
             store, fmt::format("{}.{}.{}", version_num_1, version_num_2, version_num_3 + 1)};
     }},
    {"store that cannot be read, beside the backup",
     [](const fs::path& folder, Language language, Language /*of_system*/) {
         put(folder, Copy::backup, game_in(language));
         fs::create_directory(Store(folder).path());
         return nullptr;
     },
     unreadable},
    {"game that is already running",
     [](const fs::path& folder, Language language, Language /*of_system*/) {
         put(folder, Copy::current, game_in(language));
         return std::make_unique<Store>(folder);
     },
     [](const fs::path& /*store*/) { return std::vector<std::string>(); }},
    {"store that cannot be read, alone",
     [](const fs::path& folder, Language /*language*/, Language /*of_system*/) {
         fs::create_directory(Store(folder).path());
         return nullptr;
     },
     unreadable, true, false},
};

class Notices : public testing::TestWithParam<Languages> {
protected:
    const Spoken& on_disk = GetParam().on_disk;
    const Spoken& of_system = GetParam().of_system;
};

INSTANTIATE_TEST_SUITE_P(Saved_game, Notices,
                         testing::Values(Languages{traditional, english}, Languages{simplified, traditional},
                                         Languages{english, simplified}),
                         testing::PrintToStringParamName());

TEST_P(Notices, a_start_is_told_of_in_the_language_of_the_game_on_disk_or_else_of_the_system) {
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        const Temp_folder folder;
        const std::unique_ptr<Store> other_copy =
            start.put(folder.path(), on_disk.language, of_system.language);
        Driver driver({.store_folder = folder.path(), .locale = of_system.locale});
        Recorded_system& system = driver.machine().system;
        for (int frame = 0; frame < 10 && !system.exit_status && !driver.can_tap("btn_start"); ++frame)
            driver.frames();

        const auto& notice = driver.game().shell().saved_game.notice();
        ASSERT_TRUE(notice);
        const Spoken& expected = start.disk_speaks ? on_disk : of_system;
        // The code chooses the font of the box, so it must be that of the text.
        EXPECT_THAT(system.alerts,
                    ElementsAre(Alert{said(*notice, texts_of(expected.table)), expected.locale}));
        EXPECT_EQ(notice->reason.detail, "") << "said in the system's words";
        EXPECT_EQ(system.exit_status, start.ends ? std::optional(1) : std::nullopt);
        std::vector<std::string> names = start.names(driver.machine().store.path());
        if (!notice->reason.where.empty())
            names.push_back(notice->reason.where);
        for (const std::string& name : names)
            EXPECT_THAT(system.alerts, ElementsAre(Field(&Alert::text, HasSubstr(name))));
    }
}

TEST(Early_end, a_start_told_to_end_before_it_could_say_why_ends_as_it_would_have) {
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        const Temp_folder folder;
        const std::unique_ptr<Store> other_copy =
            start.put(folder.path(), Language::english, Language::traditional_chinese);
        Driver driver({.store_folder = folder.path()});
        driver.key_back();
        EXPECT_EQ(driver.machine().system.exit_status, start.ends ? 1 : 0);
    }
}

TEST(Out_of_memory, a_save_without_the_memory_for_its_copy_or_its_text_is_told_in_the_language_of_the_game) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitiser reserves more address space than the limit";
#endif
    World large;
    large.which_lang = traditional.language;
    // A save's copy of the world claims the name again, and its text the name once more.
    large.text_dungeon_name.assign(std::size_t{64} << 20, 'x');
    std::string json;
    Data::write(large, {}, json);
    const Temp_folder folder;
    put(folder.path(), Copy::current, json);
    const fs::path store = Store(folder.path()).path();
    const std::string told =
        said({.event = Save_notice::Event::unsaved,
              .file = store,
              .reason = reason_of(Store_error(store, Store_error::Cause::system, ENOMEM))},
             texts_of(traditional.table));

    // Beyond what the title and the pictures take: too little for the copy, and enough for the copy alone.
    for (const std::size_t megabytes : {40, 90}) {
        SCOPED_TRACE(megabytes);
        const auto play_with_little_memory = [&] {
            Driver driver({.store_folder = folder.path(), .locale = english.locale});
            std::size_t pages = 0;
            std::ifstream("/proc/self/statm") >> pages;
            const rlimit little{pages * ::getpagesize() + (megabytes << 20), RLIM_INFINITY};
            ::setrlimit(RLIMIT_AS, &little);
            // The game is loaded, and the save of the fifth tick fails once, and then again unsaid.
            driver.start();
            driver.ticks(10);
            const Recorded_system& system = driver.machine().system;
            const bool told_once = system.alerts == std::vector{Alert{told, traditional.locale}};
            std::_Exit(!system.exit_status && told_once && driver.game().on_main_screen() ? 0 : 1);
        };
        EXPECT_EXIT(play_with_little_memory(), testing::ExitedWithCode(0), "");
        EXPECT_TRUE(Store(folder.path()).read().text == json);
    }
}

TEST_P(Notices, a_failed_save_is_told_of_in_the_language_of_the_game) {
    const Temp_folder folder;
    put(folder.path(), Copy::current, game_in(on_disk.language));
    Driver driver({.store_folder = folder.path(), .locale = of_system.locale});
    driver.start();
    fs::create_directory(driver.machine().store.path() += ".tmp");
    driver.ticks(5);
    const std::string& failed = texts_of(on_disk.table).text_save_failed;
    EXPECT_THAT(driver.machine().system.alerts,
                ElementsAre(AllOf(Field(&Alert::text, StartsWith(failed.substr(0, failed.find('\n')))),
                                  Field(&Alert::language, on_disk.locale))));
}

} // namespace
} // namespace quarnel
