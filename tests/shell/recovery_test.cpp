// What each start makes of what it finds on the disk, and that no fault of the disk loses a game.

#include "platform/process_signals.h"
#include "shell/faulty_disk.h"
#include "shell/saved_game.h"
#include "shell/saving.h"
#include "shell/string_tables.h"
#include "support/temp_folder.h"

#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace quarnel {
namespace {

namespace fs = std::filesystem;
using Copy = Store::Copy;
using Fault = Faulty_disk::Fault;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Pair;

enum class Holds { nothing, game, earlier_game, no_game, cut_file, broken_json, broken_game };

// The games are told apart by their kills. Each one that is played gets one more.
constexpr int new_game = 0;
constexpr int earlier_game = 10;
constexpr int latest_game = 20;

struct Start {
    const char* name;
    Holds store;
    Holds backup;
    int continues;
    const char* says = nullptr;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

constexpr Start starts[] = {
    {"first_start", Holds::nothing, Holds::nothing, new_game},
    {"only_a_language", Holds::no_game, Holds::nothing, new_game, "new game"},
    {"second_start", Holds::game, Holds::nothing, latest_game},
    {"ordinary_start", Holds::game, Holds::earlier_game, latest_game},
    {"cut_backup", Holds::game, Holds::cut_file, latest_game},
    {"cut_store", Holds::cut_file, Holds::earlier_game, earlier_game, "from its backup"},
    {"broken_game", Holds::broken_game, Holds::earlier_game, earlier_game, "from its backup"},
    {"missing_store", Holds::nothing, Holds::earlier_game, earlier_game, "from its backup"},
    {"store_without_a_game", Holds::no_game, Holds::earlier_game, earlier_game, "from its backup"},
    {"broken_json_alone", Holds::broken_json, Holds::nothing, new_game, "new game"},
    {"cut_backup_alone", Holds::nothing, Holds::cut_file, new_game, "new game"},
    {"both_damaged", Holds::cut_file, Holds::broken_game, new_game, "new game"},
};

std::string saved_form(int kills) {
    World world;
    world.adv_kills = kills;
    std::string json;
    Data::write(world, {}, json);
    return json;
}

void put(Store& store, Copy copy, Holds holds) {
    switch (holds) {
    case Holds::nothing: return;
    case Holds::game: return store.commit(saved_form(latest_game), copy);
    case Holds::earlier_game: return store.commit(saved_form(earlier_game), copy);
    case Holds::no_game: return store.commit(R"({"which_lang":2})", copy);
    case Holds::broken_json: return store.commit(R"({"version_num_1":)", copy);
    case Holds::broken_game: return store.commit(R"({"version_num_1":1})", copy);
    case Holds::cut_file: put(store, copy, Holds::game); return fs::resize_file(store.path(copy), 100);
    }
}

class Recovery : public testing::TestWithParam<Start> {
protected:
    using Files = std::map<fs::path, std::string>;

    struct Run {
        int continued = new_game;
        std::optional<std::string> notice;
        bool refused = false;
        bool saved = false;
        bool saved_again = false;
    };

    void SetUp() override {
        Store store(folder.path());
        put(store, Copy::current, start.store);
        put(store, Copy::backup, start.backup);
        // From some earlier mishaps: a file set aside, and a link where a save is written first.
        overwrite(store.path() += ".damaged-1", "rubbish");
        fs::create_symlink(store.path() += ".damaged-1", store.path() += ".tmp");
        at_first = files();
        // Beside a store that loads, the backup is only its copy, and is replaced whatever it holds.
        for (const auto& [copy, holds] :
             {std::pair{Copy::current, start.store}, {Copy::backup, start.backup}})
            if (holds != Holds::nothing && holds != Holds::game && holds != Holds::earlier_game &&
                (copy == Copy::current || start.store != Holds::game))
                to_keep.push_back(bytes_of(store.path(copy)));
    }

    /// A link is told by its target.
    Files files() const {
        Files found;
        for (const auto& file : fs::directory_iterator(folder.path()))
            found[file.path()] =
                file.is_symlink() ? std::string(link_mark) + fs::read_symlink(file).string() : bytes_of(file);
        return found;
    }

    void put_back() const {
        for (const auto& file : files())
            fs::remove(file.first);
        for (const auto& [file, bytes] : at_first)
            if (bytes.starts_with(link_mark))
                fs::create_symlink(bytes.substr(link_mark.size()), file);
            else
                overwrite(file, bytes);
    }

    static constexpr std::string_view link_mark = "a link to ";

    /// Starts the game, and either leaves it on the title or plays as far as its first save. Then, if it is
    /// given `mend`, it calls that, and plays on to one more save.
    Run run(bool plays, const std::function<void()>& mend = nullptr) const {
        Store store(folder.path());
        Saved_game saved(store);
        World world;
        saved.Load_game(world);
        Run result{.continued = world.adv_kills++, .refused = saved.refused()};
        if (saved.notice())
            result.notice = said(*saved.notice(), texts_of("lang/quarnel_en.xml"));
        if (!plays || result.refused)
            return result;
        result.saved = !save_and_wait(saved, world);
        if (mend) {
            mend();
            ++world.adv_kills;
            save_and_wait(saved, world);
            result.saved_again = store.read().text == saved_form(world.adv_kills);
        }
        return result;
    }

    /// Two ordinary starts must find this game, and leave a sound backup of it.
    void expect_nothing_lost(const testing::Matcher<int>& game) const {
        const Run first = run(false);
        const int continued = first.continued;
        EXPECT_TRUE(start.says || !first.notice) << "a fault must not damage a sound store";
        EXPECT_THAT(continued, game);
        const Run second = run(false);
        EXPECT_EQ(second.continued, continued);
        EXPECT_EQ(second.notice, std::nullopt);
        if (continued != new_game) {
            EXPECT_EQ(Store(folder.path()).read(Copy::backup).text, saved_form(continued));
        }
        for (const std::string& bytes : to_keep)
            EXPECT_THAT(files(), Contains(Pair(testing::_, bytes)));
    }

    /// Says whether the run got as far as the fault. A run that plays goes on once the disk is mended, and
    /// its next save must land.
    bool run_with_failure(Fault fault, int call, bool plays) {
        std::optional<Faulty_disk> disk(std::in_place, fault, call);
        bool struck = false;
        const Run faulty = run(plays, [&] {
            struck = disk->struck();
            disk.reset();
        });
        if (disk)
            struck = disk->struck();
        disk.reset();

        if (faulty.refused) {
            EXPECT_THAT(
                faulty.notice.value_or(""),
                HasSubstr(".json.zst: " + texts_of("lang/quarnel_en.xml").text_reason("store_input_output")));
            EXPECT_TRUE(files() == at_first);
        } else {
            EXPECT_EQ(faulty.continued, start.continues);
            EXPECT_EQ(faulty.notice.has_value(), start.says != nullptr);
        }
        if (plays && !faulty.refused) {
            EXPECT_TRUE(faulty.saved_again) << "a save after a failed one did not land";
            expect_nothing_lost(start.continues + 2);
        } else {
            expect_nothing_lost(start.continues);
        }
        return struck;
    }

    bool run_with_kill(int call) const {
        const pid_t victim = ::fork();
        if (victim == 0) {
            const Faulty_disk disk(Fault::kill, call);
            std::_Exit(run(true).saved ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(victim, &status, 0), victim);
        EXPECT_THAT(status, AnyOf(0, SIGKILL));
        expect_nothing_lost(AnyOf(start.continues, start.continues + 1));
        return status != 0;
    }

    /// How a start ends that is asked to: at once while it has only read, and otherwise as the desktop
    /// would, by the frames that take up the request once the start is done.
    enum Ending { at_once = 0, by_the_game = 3, not_reached = 4, held_while_reading = 5 };

    /// Says whether the request reached the start.
    bool run_with_request_to_end(int call) const {
        const pid_t started = ::fork();
        if (started == 0) {
            // As the game's `main()` does first.
            set_signal_policy();
            const Faulty_disk disk(Fault::ended, call);
            run(false);
            if (!disk.struck())
                std::_Exit(not_reached);
            std::_Exit(take_request_to_end() && !disk.ended_while_reading() ? by_the_game
                                                                            : held_while_reading);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(started, &status, 0), started);
        EXPECT_TRUE(WIFEXITED(status)) << status;
        const int code = WEXITSTATUS(status);
        EXPECT_THAT(code, AnyOf(at_once, by_the_game, not_reached)) << "a start that had only read went on";
        if (code == at_once) {
            EXPECT_TRUE(files() == at_first);
        }
        expect_nothing_lost(AnyOf(start.continues, start.continues + 1));
        return code != not_reached;
    }

    /// Strikes at the first call, then at the second, and so on until a run ends without meeting its fault.
    template <class Faulty_run>
    void at_each_call(const Faulty_run& faulty_run) const {
        int call = 0;
        for (bool struck = true; struck && !HasFailure();) {
            SCOPED_TRACE(testing::Message() << "at call " << ++call);
            put_back();
            struck = faulty_run(call);
        }
        EXPECT_TRUE(call > 4 || HasFailure()) << "the faults should reach the store";
    }

    const Start& start = GetParam();
    Temp_folder folder;
    Files at_first;
    std::vector<std::string> to_keep{"rubbish"}; ///< what didn't load, and must survive under some name
};

INSTANTIATE_TEST_SUITE_P(Saved_game, Recovery, testing::ValuesIn(starts), testing::PrintToStringParamName());

TEST_P(Recovery, a_start_finds_the_game_and_says_how_only_once) {
    const Run first = run(false);
    EXPECT_EQ(first.continued, start.continues);
    EXPECT_EQ(first.notice.has_value(), start.says != nullptr);
    EXPECT_THAT(first.notice.value_or(""), HasSubstr(start.says ? start.says : ""));
    const Run second = run(true);
    EXPECT_TRUE(second.saved && !second.notice);
    expect_nothing_lost(start.continues + 1);
}

TEST_P(Recovery, a_failure_at_any_call_of_the_start_loses_nothing) {
    at_each_call([this](int call) { return run_with_failure(Fault::passing, call, false); });
    at_each_call([this](int call) { return run_with_failure(Fault::lasting, call, false); });
}

TEST_P(Recovery, memory_that_runs_out_at_any_call_of_the_start_ends_it_and_loses_nothing) {
    const Texts& english = texts_of("lang/quarnel_en.xml");
    for (const Fault fault : {Fault::passing, Fault::thrown})
        at_each_call([&](int call) {
            std::optional<Save_notice> notice;
            bool struck = false;
            bool struck_early = false;
            bool refused = false;
            bool exists = false;
            std::string_view failed;
            {
                const Faulty_disk disk(fault, call, ENOMEM);
                // The store claims its folder again before it writes. Without the memory to be made, it is
                // the program that ends.
                std::optional<Store> made;
                try {
                    made.emplace(folder.path());
                } catch (const std::bad_alloc&) {
                }
                struck_early = disk.struck();
                if (!made)
                    return true;
                Store& store = *made;
                const Saved_game saved(store);
                struck = disk.struck();
                failed = disk.failed_call();
                notice = saved.notice();
                refused = saved.refused();
                exists = saved.exists();
            }
            // Where the file system has no locks, the game does without.
            if (struck && !struck_early && failed != "flock" && !refused) {
                // Only the backup of a store that loads is not needed: the game goes on without refreshing
                // it.
                EXPECT_TRUE(start.continues == latest_game && exists && !notice) << "at " << failed;
            } else if (struck && !struck_early && failed != "flock") {
                const std::string told = notice ? said(*notice, english) : "not refused";
                EXPECT_THAT(told, HasSubstr(": " + english.text_reason("store_out_of_memory")))
                    << "at " << failed;
                // By the time it writes, what it set aside is wholly set aside.
                if (failed == "write") {
                    for (const auto& each : files())
                        if (!at_first.contains(each.first)) {
                            EXPECT_THAT(told, HasSubstr(each.first.string()));
                        }
                }
            }
            expect_nothing_lost(start.continues);
            return struck;
        });
}

TEST_P(Recovery, a_failure_at_any_call_up_to_the_first_save_loses_nothing) {
    at_each_call([this](int call) { return run_with_failure(Fault::passing, call, true); });
}

TEST_P(Recovery, a_request_to_end_while_the_start_only_reads_ends_it_at_once_touching_nothing) {
    at_each_call([&](int call) { return run_with_request_to_end(call); });
}

TEST_P(Recovery, a_kill_at_any_call_up_to_the_first_save_loses_nothing) {
    at_each_call([this](int call) { return run_with_kill(call); });
}

} // namespace
} // namespace quarnel
