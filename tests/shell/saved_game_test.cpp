#include "shell/saved_game.h"

#include "model/dice.h"
#include "support/temp_folder.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int example_kills = 23;

class Saved_game_test : public testing::Test {
protected:
    void put_example() {
        overwrite(store.path(), bytes_of(QUARNEL_SOURCE_DIR "/tests/fixtures/example_save.json.zst"));
    }

    fs::path first_aside() const { return store.path() += ".damaged-1"; }

    /// The world that the next start of the game would continue.
    World next_start() {
        World world;
        const Saved_game saved(store);
        EXPECT_EQ(saved.notice(), std::nullopt);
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

TEST_F(Saved_game_test, a_damaged_store_is_kept_aside_and_the_backup_or_a_new_game_follows) {
    void (*const harms[])(Store&) = {
        [](Store& harmed) { fs::resize_file(harmed.path(), 100); },
        [](Store& harmed) { ASSERT_FALSE(harmed.commit("{\"version_num_1\":")); },
        [](Store& harmed) { ASSERT_FALSE(harmed.commit("{\"version_num_1\":1}")); },
    };
    for (const bool with_backup : {false, true})
        for (const auto harm : harms) {
            fs::remove(first_aside());
            put_example();
            if (with_backup)
                next_start();
            harm(store);
            const std::string damaged = bytes_of(store.path());

            const Saved_game saved(store);
            EXPECT_EQ(saved.exists(), with_backup);
            EXPECT_THAT(saved.notice().value_or(""), HasSubstr(with_backup ? "from its backup" : "new game"));
            EXPECT_EQ(bytes_of(first_aside()), damaged);
            EXPECT_EQ(next_start().adv_kills, with_backup ? example_kills : 0);
        }
}

TEST_F(Saved_game_test, a_damaged_backup_is_kept_aside_too) {
    overwrite(store.path(), "rubbish");
    overwrite(store.path(Store::Copy::backup), "more rubbish");
    EXPECT_FALSE(Saved_game(store).exists());
    EXPECT_EQ(bytes_of(store.path(Store::Copy::backup) += ".damaged-1"), "more rubbish");
}

TEST_F(Saved_game_test, a_store_without_a_version_is_no_game_but_is_not_overwritten) {
    ASSERT_FALSE(store.commit("{\"which_lang\":2}"));
    const std::string before = bytes_of(store.path());
    Saved_game saved(store);
    EXPECT_FALSE(saved.exists() || saved.notice());
    EXPECT_EQ(saved.which_lang(), Language::simplified_chinese);
    saved.Save_game(World{});
    EXPECT_EQ(bytes_of(first_aside()), before);
}

TEST_F(Saved_game_test, a_failed_save_is_said_once_and_the_next_tries_again) {
    put_example();
    Saved_game saved(store);
    const fs::path obstacle = store.path() += ".tmp";
    fs::create_directory(obstacle);

    for (const bool said : {true, false}) {
        testing::internal::CaptureStderr();
        saved.Save_game(World{});
        EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), !said);
    }
    EXPECT_EQ(next_start().adv_kills, example_kills);

    fs::remove(obstacle);
    saved.Save_game(World{});
    EXPECT_EQ(next_start().adv_kills, 0);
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
