/*
 * Checks the text commands by which a game is driven: each gets one line of valid JSON, whether it
 * succeeds or is refused, and a shortage of memory ends in an exception. The first test runs its
 * script on a single player, so every line meets the state that the earlier ones left. The second
 * runs each attempt in a child process, which alone bears the memory limit.
 */
#include "driver/commands.h"
#include "game/player.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sys/resource.h>

namespace quarnel {
namespace {

TEST(Driver, answers_each_command_with_one_line_of_json) {
    const struct {
        const char* command;
        bool ok;
        const char* says = "";
    } script[] = {
        {"tap btn_start", false, "btn_start"},
        {"start", true},
        {"dice 0", true},
        {"ticks 2", true},
        {"state", true, R"("adv_idd":2,)"},
        {"dice off", true},
        {"controls", true, R"({"name":"btn_shop","x":670.0,"y":0.0,"w":120.0,"h":40.0})"},
        {"tap 340 20", true},
        {"ticks 1", false, "1000 frames"},
        {"texts", true, R"({"text":"0:02:00","fits":true})"},
        {"frames -1", false},
        {"drag 1 2 3", false},
        {"dice 9223372036854775808", false},
        {"\xFF", false},
        {"key back", true},
        {"frames 1", false, "ended"},
    };
    Player player;
    // The order is part of the test: once the tap at 340 20 is made, ticks 1 gets no tick and
    // gives up, and after key back even frames 1 is refused. The number 9223372036854775808 is one
    // more than a signed 64-bit integer holds.
    for (const auto& line : script) {
        SCOPED_TRACE(line.command);
        const std::string answer = run_command(player.driver(), line.command);
        rapidjson::Document json;
        // The encoding flag matters for the \xFF command: a reply that quoted the byte as it
        // stands would not be valid UTF-8.
        ASSERT_FALSE(json.Parse<rapidjson::kParseValidateEncodingFlag>(answer.c_str()).HasParseError());
        EXPECT_EQ(json["ok"].GetBool(), line.ok);
        EXPECT_EQ(answer.find('\n'), std::string::npos);
        EXPECT_NE(answer.find(line.says), std::string::npos);
    }
}

TEST(Driver, a_state_that_memory_runs_out_for_throws_bad_alloc) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitiser reserves more address space than the limit";
#endif
    Player player;
    run_command(player.driver(), "start");
    // Far more than the allocator keeps free.
    player.world().text_dungeon_name.assign(std::size_t{8} << 20, 'a');
    const std::size_t size = player.driver().game().state().size();
    // From no room at all to room for the state three times over.
    for (std::size_t quarters = 0; quarters <= 12; ++quarters) {
        SCOPED_TRACE(quarters);
        const auto answer_with_little_memory = [&] {
            std::size_t pages = 0;
            std::ifstream("/proc/self/statm") >> pages;
            // The first number in statm is the present address space in pages. The limit is that
            // plus 0 to 12 quarters of the state's size, so it passes through failures at
            // different allocations.
            const rlimit little{pages * ::getpagesize() + quarters * size / 4, RLIM_INFINITY};
            ::setrlimit(RLIMIT_AS, &little);
            try {
                const std::string answer = run_command(player.driver(), "state");
                // Leaves without running destructors or exit handlers, which might need memory
                // themselves.
                std::_Exit(answer.starts_with(R"({"ok":true,"state":{)") ? 0 : 1);
            } catch (const std::bad_alloc&) {
                // Running out is an accepted outcome. A crash, another exception or an incomplete
                // answer gives a different exit and fails the expectation.
                std::_Exit(0);
            }
        };
        EXPECT_EXIT(answer_with_little_memory(), testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace quarnel
