#include "shell/saved_game.h"

#include "model/dice.h"
#include "shell/faulty_disk.h"
#include "shell/saving.h"
#include "shell/string_tables.h"
#include "support/temp_folder.h"

#include <csignal>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using Copy = Store::Copy;
using Fault = Faulty_disk::Fault;
using testing::HasSubstr;

constexpr int example_kills = 23;

class Saved_game_test : public testing::Test {
protected:
    void put_example(Copy copy = Copy::current) {
        overwrite(store.path(copy), bytes_of(QUARNEL_SOURCE_DIR "/tests/fixtures/example_save.json.zst"));
    }

    /// Puts a file that this store did not write, as another run of the game would, perhaps a later version
    /// that holds more.
    void put(Copy copy, const std::string& json) {
        const Temp_folder elsewhere;
        Store other(elsewhere.path(), std::max(Store::usual_cap, json.size()));
        other.commit(json);
        overwrite(store.path(copy), bytes_of(other.path()));
    }

    /// The world that the next start of the game would continue.
    World next_start() {
        World world;
        Saved_game saved(store);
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
    save_and_wait(saved, World{}, waiting);
    EXPECT_TRUE(saved.exists());
    EXPECT_EQ(next_start().devilcoin_num.get(), 100);
}

TEST_F(Saved_game_test, a_load_keeps_the_language_and_the_catalogue_names) {
    put_example();
    Saved_game saved(store);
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
    EXPECT_FALSE(save_and_wait(saved, World{}));
    EXPECT_TRUE(fs::is_symlink(store.path(Copy::backup)));
}

TEST_F(Saved_game_test, another_game_that_turns_up_during_play_is_not_saved_over) {
    for (const Copy copy : {Copy::current, Copy::backup}) {
        {
            fs::remove_all(folder.path());
            Store first(folder.path());
            Saved_game saved(first);
            ASSERT_FALSE(save_and_wait(saved, World{}));

            fs::remove_all(folder.path());
            fs::create_directory(folder.path());
            put_example(copy);
            const auto failure = save_and_wait(saved, World{});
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
        ASSERT_FALSE(save_and_wait(saved, world));
        World on_disk;
        Data::read(store.read().text, on_disk);
        EXPECT_EQ(on_disk.adv_kills, world.adv_kills);
    }
}

/// The game that this version would save, as a version `major.minor.patch` would number it.
std::string saved_by_version(int major, int minor, int patch, int kills) {
    World world;
    world.adv_kills = kills;
    std::string json;
    Data::write(world, {}, json);
    const auto keys = [](int major, int minor, int patch) {
        return fmt::format(R"("version_num_1":{},"version_num_2":{},"version_num_3":{})", major, minor,
                           patch);
    };
    const std::string ours = keys(version_num_1, version_num_2, version_num_3);
    return json.replace(json.find(ours), ours.size(), keys(major, minor, patch));
}

std::map<fs::path, std::string> files_in(const fs::path& folder) {
    std::map<fs::path, std::string> found;
    for (const auto& file : fs::directory_iterator(folder))
        found[file.path()] = bytes_of(file.path());
    return found;
}

/// A later version's game, of more text than this version's store holds, after its version.
std::string beyond_the_cap(int kills) {
    std::string json = saved_by_version(version_num_1, version_num_2, version_num_3 + 1, kills);
    return json.insert(json.size() - 1, ",\"zz\":\"" + std::string(Store::usual_cap, 'z') + '"');
}

TEST_F(Saved_game_test, a_game_on_disk_from_a_later_version_is_named_and_left_untouched) {
    const std::string ours = saved_by_version(version_num_1, version_num_2, version_num_3, 5);
    const auto version = [](int major, int minor, int patch) {
        return std::pair{saved_by_version(major, minor, patch, 7),
                         fmt::format("{}.{}.{}", major, minor, patch)};
    };
    const auto [next_patch, next_patch_named] = version(version_num_1, version_num_2, version_num_3 + 1);
    const auto [next_minor, next_minor_named] = version(version_num_1, version_num_2 + 1, 0);
    const auto [next_major, next_major_named] = version(version_num_1 + 1, 0, 0);
    const auto [patch_past_99, patch_past_99_named] = version(version_num_1, version_num_2, 100);
    // The packing of a store, broken near its end: what comes before still gives the heading.
    using Breaking = void (*)(std::string & packed);
    const Breaking checksum_broken = [](std::string& packed) { packed.back() ^= 1; };
    const Breaking cut_short = [](std::string& packed) { packed.resize(packed.size() - 2); };
    const Breaking block_broken = [](std::string& packed) { packed[packed.size() - 10] ^= 0x55; };
    const struct {
        const char* name;
        std::string store;
        std::string backup;
        Copy named;
        std::string version;
        Breaking broken = nullptr;
    } cases[] = {
        {"its checksum broken", next_patch, ours, Copy::current, next_patch_named, checksum_broken},
        {"cut short in its checksum", next_patch, ours, Copy::current, next_patch_named, cut_short},
        {"its last block broken", next_patch + std::string(1 << 18, ' '), ours, Copy::current,
         next_patch_named, block_broken},
        {"next patch", next_patch, ours, Copy::current, next_patch_named},
        {"next major", next_major, ours, Copy::current, next_major_named},
        {"patch past 99", patch_past_99, "", Copy::current, patch_past_99_named},
        {"beside a damaged store", R"({"version_num_1":)", next_minor, Copy::backup, next_minor_named},
        {"with no store", "", next_minor, Copy::backup, next_minor_named},
        {"after more text than a store holds", beyond_the_cap(7), ours, Copy::current, next_patch_named},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        if (!each.store.empty())
            put(Copy::current, each.store);
        if (each.broken) {
            std::string packed = bytes_of(store.path());
            each.broken(packed);
            overwrite(store.path(), packed);
        }
        if (!each.backup.empty())
            put(Copy::backup, each.backup);
        overwrite(store.path() += ".damaged-1", "rubbish");
        const auto at_first = files_in(folder.path());

        const Saved_game saved(store);
        ASSERT_TRUE(saved.notice());
        EXPECT_TRUE(saved.refused());
        EXPECT_EQ(saved.notice()->file, store.path(each.named).string());
        const std::string said_in_english = said(*saved.notice(), texts_of("lang/quarnel_en.xml"));
        EXPECT_THAT(said_in_english, HasSubstr(each.version));
        EXPECT_THAT(said_in_english, HasSubstr(store.path(each.named).string()));
        EXPECT_TRUE(files_in(folder.path()) == at_first);
    }
}

TEST_F(Saved_game_test, a_version_past_the_cap_is_not_looked_for_and_the_text_is_too_long) {
    std::string later = saved_by_version(version_num_1, version_num_2, version_num_3 + 1, 7);
    later.insert(1, "\"zz\":\"" + std::string(Store::usual_cap, 'z') + "\",");
    put(Copy::current, later);
    put(Copy::backup, saved_by_version(version_num_1, version_num_2, version_num_3, 5));

    World world;
    Saved_game saved(store);
    ASSERT_TRUE(saved.notice());
    EXPECT_FALSE(saved.refused());
    EXPECT_THAT(said(*saved.notice(), texts_of("lang/quarnel_en.xml")), HasSubstr("too long"));
    saved.Load_game(world);
    EXPECT_EQ(world.adv_kills, 5);
    EXPECT_TRUE(fs::exists(store.path() += ".damaged-1"));
}

TEST_F(Saved_game_test, a_backup_from_a_later_version_beside_a_store_of_ours_is_kept_as_it_is) {
    put(Copy::current, saved_by_version(version_num_1, version_num_2, version_num_3 - 1, 5));
    const std::string later = saved_by_version(version_num_1, version_num_2, version_num_3 + 1, 7);
    put(Copy::backup, later);

    Saved_game saved(store);
    EXPECT_FALSE(saved.notice());
    World world;
    saved.Load_game(world);
    EXPECT_EQ(world.adv_kills, 5);
    ++world.adv_kills;
    ASSERT_FALSE(save_and_wait(saved, world));
    EXPECT_EQ(next_start().adv_kills, 6);
    EXPECT_EQ(store.read(Copy::backup).text, later);
}

TEST(Saved_game, a_game_that_outgrows_the_store_is_not_saved_and_is_told_once) {
    const auto saved_size = [](const World& world) {
        std::string json;
        Data::write(world, {}, json);
        return json.size();
    };
    World world;
    world.text_dungeon_name = "0123456789";
    const Temp_folder folder;
    Store store(folder.path(), saved_size(world));
    Saved_game saved(store);
    ASSERT_FALSE(save_and_wait(saved, world));
    const std::string last_save = bytes_of(store.path());

    world.text_dungeon_name += "!";
    const auto failure = save_and_wait(saved, world);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->event, Save_notice::Event::unsaved);
    for (const char* table : {"lang/quarnel_en.xml", "lang/quarnel_zh_tw.xml", "lang/quarnel_zh_cn.xml"})
        EXPECT_THAT(said(*failure, texts_of(table)),
                    HasSubstr(texts_of(table).text_reason("store_too_large_to_save")));
    EXPECT_FALSE(save_and_wait(saved, world));
    EXPECT_TRUE(bytes_of(store.path()) == last_save);

    world.text_dungeon_name.pop_back();
    ++world.adv_kills;
    EXPECT_FALSE(save_and_wait(saved, world));
    World on_disk;
    Data::read(store.read().text, on_disk);
    EXPECT_EQ(on_disk.adv_kills, 1);
}

// A save stays under way while its first call to the disk is held. The tests go on to the end whatever fails,
// so that the save ends before the disk does.

TEST_F(Saved_game_test, neither_a_frame_nor_a_save_asked_for_meanwhile_waits_for_the_save_under_way) {
    Saved_game saved(store);
    const World world;
    Faulty_disk disk(Fault::held, 1);
    saved.Save_game(world);
    EXPECT_TRUE(disk.wait_for_hold());
    EXPECT_FALSE(saved.check_saving());
    EXPECT_TRUE(disk.holding()) << "a frame waited for the save";
    saved.Save_game(world);
    EXPECT_TRUE(disk.holding()) << "the next save waited for the last";
    EXPECT_FALSE(saved.check_saving());
    EXPECT_TRUE(disk.holding()) << "a frame waited for the save";
    disk.release();
    EXPECT_FALSE(saved.finish_saving());
}

TEST(Saved_game, the_latest_world_asked_for_during_a_save_follows_it_and_leaving_waits_for_both) {
    // The saves are told apart by their kills; a long name takes one past the store's cap.
    const auto world_of = [](int kills, bool outgrows) {
        World world;
        world.adv_kills = kills;
        world.text_dungeon_name.assign(outgrows ? 1000 : 10, 'x');
        return world;
    };
    std::string json;
    Data::write(world_of(1, false), {}, json);
    const struct {
        const char* name;
        bool outgrows[3]; ///< the save under way, one asked for meanwhile, and one asked for after it
        int on_disk;
        bool told;
    } cases[] = {
        {"the one replaced outgrows the store", {false, true, false}, 3, false},
        {"the one under way outgrows it", {true, false, false}, 3, true},
        {"the latest outgrows it", {false, false, true}, 1, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Temp_folder folder;
        Store store(folder.path(), json.size());
        Saved_game saved(store);
        Faulty_disk disk(Fault::held, 1);
        saved.Save_game(world_of(1, each.outgrows[0]));
        EXPECT_TRUE(disk.wait_for_hold());
        saved.Save_game(world_of(2, each.outgrows[1]));
        saved.Save_game(world_of(3, each.outgrows[2]));
        EXPECT_TRUE(disk.holding()) << "the saves did not overlap";
        disk.release();
        EXPECT_EQ(saved.finish_saving().has_value(), each.told);
        EXPECT_FALSE(saved.check_saving()) << "a failure was told twice";
        World on_disk;
        Data::read(store.read().text, on_disk);
        EXPECT_EQ(on_disk.adv_kills, each.on_disk);
    }
}

/// A new game, in Chinese, with `list` under the key, ahead of the game's own lists: so the game's own is a
/// key given again.
std::string new_game_with(std::string_view key, const std::string& list) {
    World world;
    world.which_lang = Language::traditional_chinese;
    std::string json;
    Data::write(world, {}, json);
    json.insert(json.find(R"("adv_arr":)"), fmt::format(R"("{}":{},)", key, list));
    return json;
}

/// A list of `count` ones after its placeholder.
std::string ones(std::size_t count) {
    std::string list(2 * count + 3, ',');
    list.front() = '[';
    list[1] = '0';
    for (std::size_t at = 3; at < list.size(); at += 2)
        list[at] = '1';
    list.back() = ']';
    return list;
}

/// A game whose adventurer has wandered for `steps` steps, or those steps under a key that no version wrote.
/// Its steps come ahead of all else that the adventurer holds.
std::string long_way(std::size_t steps, std::string_view key) {
    return new_game_with(key, R"([0,{"route_floor":)" + ones(steps) + "}]");
}

/// The bytes of the address space in use.
std::size_t address_space() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * ::getpagesize();
}

/// Limits the address space to what is in use and `more` bytes.
void limit_memory_to_more(std::size_t more) {
    const rlimit limit{address_space() + more, RLIM_INFINITY};
    ::setrlimit(RLIMIT_AS, &limit);
}

TEST(Saved_game, memory_that_runs_out_while_a_file_is_read_makes_the_store_unreadable_and_leaves_it_whole) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitiser reserves more address space than the limit";
#endif
    // 32 MB of text, whose numbers the parse packs into 4 bytes each: 64 MB.
    constexpr std::size_t steps = 16'000'000;
    World small;
    small.which_lang = Language::traditional_chinese;
    std::string small_game;
    Data::write(small, {}, small_game);
    // Its heading ends after the name, which takes more memory than there is.
    World named = small;
    named.text_dungeon_name.assign(std::size_t{96} << 20, 'x');
    std::string long_name;
    Data::write(named, {}, long_name);
    enum class Start { refused, new_game, plays };
    const struct {
        const char* name;
        std::string store;
        std::string backup;
        Start start;
        /// Of a refused start.
        Copy unreadable = Copy::current;
        /// Whether there is memory enough for the heading, which gives the language.
        bool heading_read = true;
    } cases[] = {
        {"a name longer than the memory left", long_name, "", Start::refused, Copy::current, false},
        {"a long list in the store", long_way(steps, "adv_arr"), "", Start::refused},
        {"the same list under a key that no version wrote", long_way(steps, "zz"), "", Start::new_game},
        // A list of things that come and go is given no more room than its text could fill.
        {"as many numbers where the creatures belong", new_game_with("creature_arr", ones(steps)), "",
         Start::new_game},
        // Beside a store that loads, the backup is not needed, and only its heading is read.
        {"a long list in the backup of a small game", small_game, long_way(steps, "adv_arr"), Start::plays},
        {"a long list in the backup of a store without a game", R"({"which_lang":1})",
         long_way(steps, "adv_arr"), Start::refused, Copy::backup},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Temp_folder folder;
        {
            Store written(folder.path());
            written.commit(each.store);
            if (!each.backup.empty())
                written.commit(each.backup, Copy::backup);
        }
        const auto at_first = files_in(folder.path());
        const auto start_with_little_memory = [&] {
            // Room for the text, and less than its numbers take.
            limit_memory_to_more(std::size_t{40} << 20);
            Store store(folder.path());
            const Saved_game saved(store);
            const auto& notice = saved.notice();
            bool as_expected = false;
            switch (each.start) {
            case Start::refused:
                as_expected = notice && notice->event == Save_notice::Event::unreadable &&
                              notice->file == store.path(each.unreadable).string() &&
                              notice->reason.name == "store_out_of_memory" && saved.refused() &&
                              (saved.which_lang() == Language::traditional_chinese) == each.heading_read;
                break;
            case Start::new_game:
                as_expected = notice && notice->event == Save_notice::Event::new_game;
                break;
            case Start::plays: as_expected = !notice && saved.exists(); break;
            }
            std::_Exit(as_expected ? 0 : 1);
        };
        EXPECT_EXIT(start_with_little_memory(), testing::ExitedWithCode(0), "");
        if (each.start == Start::refused) {
            EXPECT_TRUE(files_in(folder.path()) == at_first);
        }
        if (each.start == Start::plays) {
            EXPECT_TRUE(Store(folder.path()).read(Copy::backup).text == each.store);
        }
    }
}

TEST(Saved_game, the_game_found_at_the_start_is_taken_up_with_no_memory_to_spare) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitiser reserves more address space than the limit";
#endif
    World large;
    large.adv_kills = 7;
    // Read again from the text, its name alone would take more than is left.
    large.text_dungeon_name.assign(std::size_t{96} << 20, 'x');
    const Temp_folder folder;
    std::string json;
    Data::write(large, {}, json);
    Store(folder.path()).commit(json);
    const auto load_with_little_memory = [&] {
        Store store(folder.path());
        Saved_game saved(store);
        if (saved.notice())
            std::_Exit(2);
        // As the pictures and the title have taken what the start left.
        limit_memory_to_more(std::size_t{8} << 20);
        World world;
        saved.Load_game(world);
        const bool taken_up = world.adv_kills == 7 && world.text_dungeon_name == large.text_dungeon_name;
        std::_Exit(taken_up && !saved.notice() ? 0 : 1);
    };
    EXPECT_EXIT(load_with_little_memory(), testing::ExitedWithCode(0), "");
    // The start made the backup a copy of the store.
    EXPECT_TRUE(Store(folder.path()).read(Copy::backup).text == json);
}

TEST(Saved_game, a_save_is_written_where_no_thread_can_be_made) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitiser reserves more address space than the limit";
#endif
    const auto save_without_threads = [] {
        const Temp_folder folder;
        Store store(folder.path());
        World world;
        world.adv_kills = 7;
        {
            Saved_game saved(store);
            // Room for the save, and none for a thread's stack.
            std::size_t pages = 0;
            std::ifstream("/proc/self/statm") >> pages;
            rlimit limit{pages * ::getpagesize() + (std::size_t{4} << 20), RLIM_INFINITY};
            ::setrlimit(RLIMIT_AS, &limit);
            // Nothing looks at the save before it ends.
            saved.Save_game(world);
            limit.rlim_cur = RLIM_INFINITY;
            ::setrlimit(RLIMIT_AS, &limit);
        }
        World on_disk;
        Data::read(store.read().text, on_disk);
        std::_Exit(on_disk.adv_kills == 7 ? 0 : 1);
    };
    // A process of its own, which no earlier thread has left a stack to reuse.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(save_without_threads(), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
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
    Saved_game first(store);
    save_and_wait(first, world);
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
