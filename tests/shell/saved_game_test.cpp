#include "shell/saved_game.h"

#include "model/dice.h"
#include "model/version.h"
#include "shell/string_tables.h"
#include "support/temp_folder.h"

#include <array>
#include <csignal>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using Copy = Store::Copy;
using testing::HasSubstr;

constexpr int example_kills = 23;

class Saved_game_test : public testing::Test {
protected:
    void put_example(Copy copy = Copy::current) {
        overwrite(store.path(copy), bytes_of(QUARNEL_SOURCE_DIR "/tests/fixtures/example_save.json.zst"));
    }

    /// Puts a file that this store did not write, as another run of the game would.
    void put(Copy copy, const std::string& json) {
        const Temp_folder elsewhere;
        Store other(elsewhere.path());
        other.commit(json);
        overwrite(store.path(copy), bytes_of(other.path()));
    }

    /// The world that the next start of the game would continue.
    World next_start() {
        World world;
        const Saved_game saved(store);
        EXPECT_FALSE(saved.notice());
        saved.Load_game(world);
        return world;
    }

    Temp_folder folder;
    Store store{folder.path()};
};

TEST_F(Saved_game_test, a_first_start_has_no_game_until_it_saves) {
    Saved_game saved(store);
    EXPECT_FALSE(saved.exists() || saved.notice());
    const Reward waiting[] = {{Resource::devilcoin, 50}};
    saved.Save_game(World{}, waiting);
    EXPECT_TRUE(saved.exists());
    EXPECT_EQ(next_start().devilcoin_num.get(), 100);
}

TEST_F(Saved_game_test, a_load_keeps_the_language_and_the_catalogue_names) {
    put_example();
    const Saved_game saved(store);
    EXPECT_EQ(saved.which_lang(), Language::english);

    Catalogue_names names;
    names.room_name[1] = "走廊";
    World world;
    world.init_vars(names, false);
    world.which_lang = Language::traditional_chinese;
    saved.Load_game(world);
    EXPECT_EQ(world.adv_kills, example_kills);
    EXPECT_EQ(world.which_lang, Language::traditional_chinese);
    EXPECT_EQ(world.room.area_arr[1].namee, "走廊");
}

TEST_F(Saved_game_test, a_store_without_a_game_still_names_the_language) {
    store.commit("{\"which_lang\":2}");
    EXPECT_EQ(Saved_game(store).which_lang(), Language::simplified_chinese);
    put_example(Copy::backup);
    EXPECT_EQ(Saved_game(store).which_lang(), Language::simplified_chinese);
    fs::remove(store.path());
    put_example(Copy::backup);
    EXPECT_EQ(Saved_game(store).which_lang(), Language::english);
}

TEST_F(Saved_game_test, a_backup_that_cannot_be_read_is_left_alone_and_does_not_hold_a_sound_game) {
    put_example();
    // Unlike a file's permissions, this stops even root.
    fs::create_symlink(store.path(Copy::backup), store.path(Copy::backup));
    Saved_game saved(store);
    EXPECT_TRUE(saved.exists() && !saved.refused());
    EXPECT_FALSE(saved.Save_game(World{}));
    EXPECT_TRUE(fs::is_symlink(store.path(Copy::backup)));
}

TEST_F(Saved_game_test, another_game_that_turns_up_during_play_is_not_saved_over) {
    for (const Copy copy : {Copy::current, Copy::backup}) {
        {
            fs::remove_all(folder.path());
            Store first(folder.path());
            Saved_game saved(first);
            ASSERT_FALSE(saved.Save_game(World{}));

            fs::remove_all(folder.path());
            fs::create_directory(folder.path());
            put_example(copy);
            const auto failure = saved.Save_game(World{});
            ASSERT_TRUE(failure);
            EXPECT_THAT(said(*failure, texts_of("lang/quarnel_en.xml")), HasSubstr("another game"));
        }
        World world;
        Store next(folder.path());
        Saved_game(next).Load_game(world);
        EXPECT_EQ(world.adv_kills, example_kills);
    }
}

TEST_F(Saved_game_test, saving_goes_on_whatever_becomes_of_its_own_files) {
    put_example();
    Saved_game saved(store);
    const std::string earlier_save = bytes_of(store.path());
    const std::function<void()> mishaps[] = {
        [&] { fs::resize_file(store.path(), 100); },
        [&] { fs::remove(store.path()); },
        [&] { overwrite(store.path(), earlier_save); },
        [&] { fs::remove_all(folder.path()); },
    };
    World world;
    for (const auto& mishap : mishaps) {
        mishap();
        ++world.adv_kills;
        ASSERT_FALSE(saved.Save_game(world));
        World on_disk;
        Data::read(store.read().text, on_disk);
        EXPECT_EQ(on_disk.adv_kills, world.adv_kills);
    }
}

/// Major, minor and patch.
using Version = std::array<int, 3>;
constexpr Version this_version{version_num_1, version_num_2, version_num_3};

std::string text_of(const Version& version) {
    return fmt::format("{}.{}.{}", version[0], version[1], version[2]);
}

/// The game that this version would save, as another version would number it.
std::string saved_by_version(const Version& version, int kills) {
    World world;
    world.adv_kills = kills;
    std::string json;
    Data::write(world, {}, json);
    const auto keys = [](const Version& version) {
        return fmt::format(R"("version_num_1":{},"version_num_2":{},"version_num_3":{})", version[0],
                           version[1], version[2]);
    };
    const std::string ours = keys(this_version);
    return json.replace(json.find(ours), ours.size(), keys(version));
}

std::map<fs::path, std::string> files_in(const fs::path& folder) {
    std::map<fs::path, std::string> found;
    for (const auto& file : fs::directory_iterator(folder))
        found[file.path()] = bytes_of(file.path());
    return found;
}

TEST_F(Saved_game_test, a_game_on_disk_from_a_later_version_is_named_and_left_untouched) {
    const std::string ours = saved_by_version(this_version, 5);
    const auto [major, minor, patch] = this_version;
    const Version next_patch{major, minor, patch + 1};
    const Version next_minor{major, minor + 1, 0};
    const struct {
        const char* name;
        std::string store;
        std::string backup;
        Copy named;
        Version version;
    } cases[] = {
        {"next patch", saved_by_version(next_patch, 7), ours, Copy::current, next_patch},
        {"next major", saved_by_version({major + 1, 0, 0}, 7), ours, Copy::current, {major + 1, 0, 0}},
        {"patch past 99",
         saved_by_version({major, minor, patch + 100}, 7),
         "",
         Copy::current,
         {major, minor, patch + 100}},
        {"beside a damaged store", R"({"version_num_1":)", saved_by_version(next_minor, 7), Copy::backup,
         next_minor},
        {"with no store", "", saved_by_version(next_minor, 7), Copy::backup, next_minor},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        if (!each.store.empty())
            put(Copy::current, each.store);
        if (!each.backup.empty())
            put(Copy::backup, each.backup);
        overwrite(store.path() += ".damaged-1", "rubbish");
        const auto at_first = files_in(folder.path());

        const Saved_game saved(store);
        ASSERT_TRUE(saved.notice());
        EXPECT_TRUE(saved.refused());
        EXPECT_EQ(saved.notice()->file, store.path(each.named).string());
        const std::string said_in_english = said(*saved.notice(), texts_of("lang/quarnel_en.xml"));
        EXPECT_THAT(said_in_english, HasSubstr(text_of(each.version)));
        EXPECT_THAT(said_in_english, HasSubstr(store.path(each.named).string()));
        EXPECT_TRUE(files_in(folder.path()) == at_first);
    }
}

TEST_F(Saved_game_test, a_backup_from_a_later_version_beside_a_store_of_ours_is_kept_as_it_is) {
    put(Copy::current, saved_by_version(this_version, 5));
    const std::string later = saved_by_version({version_num_1, version_num_2, version_num_3 + 1}, 7);
    put(Copy::backup, later);

    Saved_game saved(store);
    EXPECT_FALSE(saved.notice());
    World world;
    saved.Load_game(world);
    EXPECT_EQ(world.adv_kills, 5);
    ++world.adv_kills;
    ASSERT_FALSE(saved.Save_game(world));
    EXPECT_EQ(next_start().adv_kills, 6);
    EXPECT_EQ(store.read(Copy::backup).text, later);
}

/// Saves until it is killed. Two counts far apart in the file rise together, so a mix of two saves would
/// show.
[[noreturn]] void keep_saving(Store& store, World world) {
    ::alarm(30); // so that it cannot outlive a test that has failed
    Saved_game saved(store);
    for (;;) {
        world.now_eq_reputation = ++world.adv_kills;
        saved.Save_game(world);
    }
}

TEST_F(Saved_game_test, a_process_killed_at_any_moment_leaves_a_whole_game) {
    World world;
    Saved_game(store).Save_game(world);
    Dice dice(1);
    for (int round = 0; round < 40; ++round) {
        const auto written_before = fs::last_write_time(store.path());
        const pid_t saver = ::fork();
        ASSERT_NE(saver, -1);
        if (saver == 0)
            keep_saving(store, world);
        // Wait for its first save, so that the kill falls among the saves however busy the machine is.
        while (fs::last_write_time(store.path()) == written_before) {
            ASSERT_EQ(::waitpid(saver, nullptr, WNOHANG), 0) << "the process ended without saving";
            ::usleep(200);
        }
        ::usleep(dice.roll(10'000));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);

        const int kills_before = world.adv_kills;
        world = next_start();
        ASSERT_GT(world.adv_kills, kills_before);
        ASSERT_EQ(world.now_eq_reputation, world.adv_kills);
    }
}

} // namespace
} // namespace quarnel
