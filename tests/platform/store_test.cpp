/*
 * Runs a real `Store` against temporary folders: it commits texts, changes or replaces the files
 * behind its back, and checks what `read` then reports. Tests that lower a process limit, or that
 * might block, do so in a child process through `EXPECT_EXIT`, and the child reports by its exit
 * code. Other tests open two stores on one folder to check that only the first may write. A store
 * holds its folder for as long as it lives, so the scopes and temporaries here decide who may
 * commit.
 */
#include "platform/store.h"

#include "platform/process_signals.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using State = Store::Contents::State;
using Damage = Store::Contents::Damage;

fs::perms permissions_of(const fs::path& folder) {
    return fs::status(folder).permissions();
}

/// A text that spans several of the decompressor's chunks and packs to some tens of kilobytes.
std::string long_text() {
    std::string text;
    // This gives 388,890 characters: 10 + 180 + 2,700 + 36,000 for the numbers of one to four
    // digits, and 350,000 for the 70,000 of five.
    for (int number = 0; number < 80'000; ++number)
        text += std::to_string(number);
    return text;
}

TEST(Store, makes_its_folder_for_the_user_alone_and_reads_back_the_last_commit) {
    const Temp_folder home;
    // Group access makes this folder differ from the owner-only ones expected below, so the later
    // comparison would show if the store had tightened a folder that it did not make.
    fs::permissions(home.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const fs::perms home_permissions = permissions_of(home.path());
    // So that nothing but the game's own choice limits who may use what it makes.
    const mode_t mask = ::umask(0);
    // The mask belongs to the whole process, so it is zero only while the constructor makes the
    // folders, and is put back at once.
    Store store(home.path() / "share" / "quarnel");
    ::umask(mask);
    for (const fs::path& made : {home.path() / "share", home.path() / "share" / "quarnel"})
        EXPECT_EQ(permissions_of(made), fs::perms::owner_all) << made;
    EXPECT_EQ(permissions_of(home.path()), home_permissions);

    EXPECT_EQ(store.read().state, State::missing);
    // The long text comes first, so that anything left of it after the short commit would show up
    // in the second read.
    for (const std::string& text : {long_text(), std::string("short")}) {
        store.commit(text);
        // `EXPECT_TRUE` on the comparison keeps a failure from printing hundreds of thousands of
        // characters.
        EXPECT_TRUE(store.read().text == text);
    }
    EXPECT_EQ(store.read(Store::Copy::backup).state, State::missing);
}

TEST(Store, notices_a_change_to_the_file_and_tells_what_it_is) {
    const Temp_folder folder;
    Store store(folder.path());
    store.commit("a text too short to pack, so that only the checksum guards it");
    const std::string sound = bytes_of(store.path());
    std::string flipped = sound;
    // One bit changes and the length does not, so the damage can't be told from the size of the
    // file.
    flipped[sound.size() / 2] ^= 1;

    const struct {
        const char* change;
        std::string bytes;
        Damage damage;
    } cases[] = {
        {"a bit flipped", flipped, Damage::bad_frame},
        {"the last byte lost", sound.substr(0, sound.size() - 1), Damage::cut_short},
        {"a byte more", sound + "x", Damage::trailing_bytes},
        {"emptied", "", Damage::cut_short},
        {"not packed", "{}", Damage::bad_frame},
    };
    for (const auto& each : cases) {
        overwrite(store.path(), each.bytes);
        const Store::Contents contents = store.read();
        EXPECT_EQ(contents.state, State::damaged) << each.change;
        EXPECT_EQ(contents.damage, each.damage) << each.change;
    }
}

TEST(Store, holds_no_more_than_its_cap_and_unpacks_no_further_than_a_byte_past_it) {
    const Temp_folder folder;
    const std::string text = long_text();
    // The cap is exactly the length of the text, so this commit just fits and one more space must
    // be refused.
    Store store(folder.path(), text.size());
    store.commit(text);
    EXPECT_EQ(store.read().state, State::sound);
    EXPECT_THROW(store.commit(text + " "), Store_error);
    EXPECT_TRUE(store.read().text == text);

    // As another game, with a larger cap, may have written it; its checksum, at the end of the file, is
    // false, which only reading on to the end would find.
    const std::string longer = text + std::string(std::size_t{1} << 20, 'x');
    // This store is a temporary with the default cap. It ends with the statement, and only its
    // file is used afterwards.
    Store(folder.path() / "wide").commit(longer);
    std::string bytes = bytes_of(folder.path() / "wide" / "quarnel.json.zst");
    bytes.back() ^= 1;
    overwrite(store.path(), bytes);
    const Store::Contents contents = store.read();
    EXPECT_EQ(contents.state, State::damaged);
    EXPECT_EQ(contents.damage, Store::Contents::Damage::too_long);
    // What the cap holds is kept, for the heading it may begin with.
    EXPECT_TRUE(contents.text == text);
}

TEST(Store, a_text_as_long_as_its_cap_that_packs_to_stored_blocks_is_sound_and_known_for_its_own) {
    // Bytes that no compression shrinks, in a text of exactly the cap, whose file is longer than that.
    constexpr std::size_t cap = std::size_t{8} << 20;
    std::string text(cap, '\0');
    std::uint64_t state = 88172645463325252U;
    // A xorshift generator with a fixed start gives the same bytes on each run. The state must not
    // begin at zero, because shifts and exclusive-ors of zero stay zero.
    for (char& byte : text) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        byte = static_cast<char>(state);
    }
    const Temp_folder folder;
    Store store(folder.path(), cap);
    store.commit(text);
    // This checks the premise of the test: if the bytes had packed to less than the cap, the reads
    // below would prove nothing about a file longer than its text.
    ASSERT_GT(std::filesystem::file_size(store.path()), text.size());
    const Store::Contents contents = store.read();
    EXPECT_EQ(contents.state, State::sound);
    EXPECT_TRUE(contents.text == text);
    // It was written a piece at a time, and is read so.
    EXPECT_TRUE(store.is_own(Store::Copy::current));
}

TEST(Store, a_file_that_unpacks_far_past_its_cap_claims_no_more_memory_than_the_cap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitiser reserves more address space than the limit";
#endif
    constexpr std::size_t cap = std::size_t{16} << 20;
    const Temp_folder folder;
    // The text is 256 MiB against a reading cap of 16 MiB. The writing store ends here, before the
    // child opens the folder again.
    Store(folder.path(), 16 * cap).commit(std::string(16 * cap, 'x'));
    const auto read_with_little_memory = [&] {
        // Far less than the text, which a read that kept it all would need.
        std::size_t pages = 0;
        // The first field of `statm` is the size of the process's address space in pages, which is
        // what `RLIMIT_AS` limits. The child may therefore grow by 32 MiB from where it stands.
        std::ifstream("/proc/self/statm") >> pages;
        const rlimit little{pages * ::getpagesize() + 2 * cap, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &little);
        const Store::Contents contents = Store(folder.path(), cap).read();
        // `_Exit` runs no destructors, so the child leaves the temporary folder for the parent to
        // remove.
        std::_Exit(contents.damage == Store::Contents::Damage::too_long && contents.text.size() == cap ? 0
                                                                                                       : 1);
    };
    EXPECT_EXIT(read_with_little_memory(), testing::ExitedWithCode(0), "");
}

/// A sound frame of one stored block, whose header asks for a window of 128 MiB, which zstd claims before it
/// unpacks a byte.
std::string frame_with_a_large_window(std::string_view text) {
    std::string frame = "\x28\xb5\x2f\xfd";
    frame += '\x00';                                  // no checksum, and no size of the content
    // The exponent sits above the three low bits: 0x88 is 17 << 3, which gives 2^27 bytes, or 128
    // MiB.
    frame += '\x88';                                  // a window of 2^(10 + 17) bytes
    // The length sits above three low bits, of which the lowest marks the last block. For a text
    // of 16 bytes this is 16 << 3 | 1 = 129, written below as 0x81, 0, 0, the low byte first.
    const std::size_t block = text.size() << 3U | 1U; // the last block, stored as it is
    for (int byte = 0; byte < 3; ++byte)
        frame += static_cast<char>(block >> (8 * byte));
    return frame += text;
}

TEST(Store, reads_no_more_of_a_file_than_a_text_at_its_cap_packs_to) {
    // A frame of empty blocks, which unpack to nothing, for ever: no text of the cap packs so long.
    constexpr std::size_t cap = std::size_t{1} << 16;
    std::string frame = "\x28\xb5\x2f\xfd";
    frame += '\x00'; // no checksum, and no size of the content
    frame += '\x58'; // a window of 2^(10 + 11) bytes
    // A zero header means a stored block of no bytes that is not the last, so the frame still
    // promises more after each one.
    const std::string empty_block(3, '\0');
    // 262,144 blocks of 3 bytes make 786,432 bytes, twelve times the cap, although they unpack to
    // nothing.
    for (std::size_t blocks = 0; blocks < 4 * cap; ++blocks)
        frame += empty_block;
    const Temp_folder folder;
    const Store store(folder.path(), cap);
    overwrite(store.path(), frame);
    const Store::Contents contents = store.read();
    EXPECT_EQ(contents.state, State::damaged);
    // A file that ends inside its frame is reported as `cut_short` in the test of changes above,
    // so `bad_frame` here means that reading stopped before the end.
    EXPECT_EQ(contents.damage, Damage::bad_frame) << "it was read to its end";
}

TEST(Store, memory_that_runs_out_while_a_file_is_unpacked_is_an_error_of_the_machine_not_of_the_file) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitiser reserves more address space than the limit";
#endif
    const Temp_folder folder;
    Store store(folder.path());
    overwrite(store.path(), frame_with_a_large_window("{\"which_lang\":2}"));
    // Reading it first without a limit proves the frame sound, so a failure in the child can only
    // come from the memory.
    ASSERT_EQ(store.read().text, "{\"which_lang\":2}");
    const auto read_with_little_memory = [&] {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        // 32 MiB of room is too little for the window of 128 MiB, though ample for a text of 16
        // bytes.
        const rlimit little{pages * ::getpagesize() + (std::size_t{32} << 20), RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &little);
        try {
            const Store::Contents contents = store.read();
            // The exit codes tell the outcomes apart: 2 for a file wrongly called damaged, 3 for a
            // read that succeeded or gave another state, 1 for the wrong error and 0 for the
            // expected one.
            std::_Exit(contents.state == State::damaged ? 2 : 3);
        } catch (const Store_error& error) {
            std::_Exit(error.error_number == ENOMEM && error.path == store.path() ? 0 : 1);
        }
    };
    EXPECT_EXIT(read_with_little_memory(), testing::ExitedWithCode(0), "");
}

TEST(Store, a_full_disk_or_a_limit_on_file_sizes_leaves_the_old_text_whole) {
    const Temp_folder folder;
    Store store(folder.path());
    store.commit("old");

    const auto commit_without_room = [&] {
        // This must come before the limit: a write past `RLIMIT_FSIZE` raises SIGXFSZ, which by
        // default ends the process, and the EFBIG expected below is seen only if the process lives
        // on.
        set_signal_policy();
        // The hard limit is lowered too, and an ordinary process can't raise it again, which is
        // one more reason to do this in a child.
        const rlimit small_files{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &small_files);
        try {
            store.commit(long_text());
            ADD_FAILURE() << "a file larger than the limit was written";
        } catch (const Store_error& error) {
            EXPECT_EQ(error.error_number, EFBIG);
        }
        // Failures recorded in the child don't reach the parent's results, so they are passed on
        // as the exit code.
        std::_Exit(HasFailure() ? 1 : 0);
    };
    EXPECT_EXIT(commit_without_room(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(store.read().text, "old");
    // One entry means that only the store's own file is left, with no half-written temporary
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(Store, a_commit_writes_through_nothing_that_stands_at_its_temporary_name) {
    const struct {
        const char* stands;
        void (*put)(const fs::path& at, const fs::path& other_file);
    } cases[] = {
        {"a link to another file",
         [](const fs::path& at, const fs::path& other) { fs::create_symlink(other, at); }},
        {"a pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    };
    for (const auto& test : cases)
        for (const Store::Copy copy : {Store::Copy::current, Store::Copy::backup}) {
            SCOPED_TRACE(testing::Message() << test.stands << " at "
                                            << (copy == Store::Copy::current ? "the store's" : "the backup's")
                                            << " temporary name");
            const Temp_folder folder;
            const Temp_folder elsewhere;
            // The other file lies in a folder of its own, so it doesn't disturb the count of
            // entries in the store's folder.
            const fs::path other = elsewhere.path() / "other";
            overwrite(other, "other");
            Store store(folder.path());
            // `+=` appends to the file name itself, where `/=` would add a path component.
            test.put(fs::path(store.path(copy)) += ".tmp", other);

            // In a child, so that a commit that waits for a reader of the pipe fails the test, not the run.
            EXPECT_EXIT(
                {
                    ::alarm(10);
                    store.commit("new", copy);
                    std::_Exit(0);
                },
                testing::ExitedWithCode(0), "");
            // The commit took place in the child, so the parent reads its result from the disk.
            EXPECT_EQ(store.read(copy).text, "new");
            EXPECT_EQ(bytes_of(other), "other");
            EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1)
                << "a temporary file is left";
        }
}

TEST(Store, never_sets_one_file_aside_over_another) {
    const Temp_folder folder;
    Store store(folder.path());
    overwrite(store.path(), "first");
    // Setting aside frees the store's own name and returns the new one. The second round puts
    // another file at the freed name, so both returned paths must differ for the contents below to
    // survive.
    const auto first = store.set_aside();
    overwrite(store.path(), "second");
    const auto second = store.set_aside();

    EXPECT_EQ(bytes_of(first), "first");
    EXPECT_EQ(bytes_of(second), "second");
    EXPECT_EQ(store.read().state, State::missing);
}

TEST(Store, a_second_copy_is_shut_out_until_the_first_ends) {
    const Temp_folder folder;
    {
        Store first(folder.path());
        first.commit("first");
        Store second(folder.path());
        EXPECT_TRUE(second.in_use_elsewhere());
        EXPECT_THROW(second.commit("second"), Store_error);
        EXPECT_THROW(second.set_aside(), Store_error);
        // The refused commit and the refused setting aside must both have left the first store's
        // file in place.
        EXPECT_EQ(first.read().text, "first");
    }
    // Both stores ended with the block above, so a new one finds the folder free.
    EXPECT_FALSE(Store(folder.path()).in_use_elsewhere());
}

TEST(Store, a_commit_makes_and_locks_a_folder_that_could_not_be_made_or_has_gone) {
    const Temp_folder home;
    const fs::path share = home.path() / "share";
    // A plain file where a folder is needed makes the folder impossible to create. The constructor
    // must bear this, and only the commit throws.
    overwrite(share, "a file in the way");
    Store store(share / "quarnel");
    EXPECT_EQ(store.read().state, State::missing);
    EXPECT_THROW(store.commit("too early"), Store_error);

    // The first round clears away the file in the way; the second removes the folder that the
    // store already made and holds, so the commit has to make and lock a new one.
    for (const char* text : {"made", "made again"}) {
        fs::remove_all(share);
        store.commit(text);
        const Store second(share / "quarnel");
        // That the second store is shut out proves that the commit locked the folder it made.
        // Reading is still allowed to it.
        EXPECT_TRUE(second.in_use_elsewhere());
        EXPECT_EQ(second.read().text, text);
    }

    fs::remove_all(share);
    // This store makes the folder anew and lives to the end of the test, so the older one, whose
    // folder has gone, must not win it back by committing.
    const Store quicker(share / "quarnel");
    EXPECT_THROW(store.commit("too late"), Store_error);
}

} // namespace
} // namespace quarnel
