// The game's side of its message boxes, and what the process that shows them does with each.

#include "platform/sdl/messenger.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <new>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

namespace quarnel {
namespace {

using testing::ElementsAre;

/// Waits for a box process to write its id into the file, once it has done what it does first.
pid_t wait_for_id(const std::filesystem::path& file) {
    const auto given_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < given_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::stoi(bytes_of(file));
}

TEST(Messenger, a_box_that_cannot_be_sent_whole_is_shown_natively) {
    // Its socket's other end is on 3. The file of its id appears whole, by a rename.
    const struct {
        const char* box_process;
        const char* script;
        std::size_t most_sent;
    } cases[] = {
        {"takes the first box and closes its end",
         "head -c 1 <&3 >/dev/null\nexec 3<&-\necho $$ >\"$0.tmp\" && mv \"$0.tmp\" \"$0.id\"\n", 1},
        {"reads nothing, and its socket fills",
         "echo $$ >\"$0.tmp\" && mv \"$0.tmp\" \"$0.id\"\nexec sleep 60\n", 40},
    };
    for (const auto& [box_process, script, most_sent] : cases) {
        SCOPED_TRACE(box_process);
        const Temp_folder folder;
        const std::filesystem::path program = folder.path() / "boxes";
        overwrite(program, std::string("#!/bin/sh\n") + script);
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);

        std::vector<std::string> natively;
        std::vector<std::string> texts;
        {
            Messenger messenger(program, [&](const Alert& alert) { natively.push_back(alert.text); });
            // Each as long as a box takes, so that a few fill any socket.
            const auto show = [&] {
                texts.push_back(std::to_string(texts.size()) + std::string(30'000, '.'));
                messenger.show({.text = texts.back()});
            };
            show();
            const pid_t process = wait_for_id(program.string() + ".id");
            while (texts.size() < 41)
                show();
            ::kill(process, SIGKILL);
            ::waitpid(process, nullptr, 0);
        }
        // The first that could not be sent, and all after it.
        EXPECT_FALSE(natively.empty());
        EXPECT_LE(texts.size() - natively.size(), most_sent);
        EXPECT_TRUE(std::equal(natively.rbegin(), natively.rend(), texts.rbegin()));
    }
}

TEST(Message_boxes, each_goes_to_a_window_of_its_own_or_else_to_the_systems_box) {
    // What its own window does with each box: shows it, fails to, or finds no display or no memory, after
    // which no other box is tried in one.
    const std::function<void()> failures[] = {[] { throw std::runtime_error("no display"); },
                                              [] { throw std::bad_alloc(); }};
    for (const auto& fail : failures) {
        const std::vector<std::string> outcomes = {"shown", "unshown", "shown", "failed", "shown", "unshown"};
        std::size_t given = 0;
        std::vector<std::string> in_window;
        std::vector<std::string> natively;
        show_messages(
            [&]() -> std::optional<Alert> {
                if (given == outcomes.size())
                    return std::nullopt;
                return Alert{.text = std::to_string(given++)};
            },
            [&](const Alert& alert) {
                const std::string& outcome = outcomes.at(std::stoul(alert.text));
                if (outcome == "failed")
                    fail();
                if (outcome == "shown")
                    in_window.push_back(alert.text);
                return outcome == "shown";
            },
            [&](const Alert& alert) { natively.push_back(alert.text); });
        EXPECT_THAT(in_window, ElementsAre("0", "2"));
        EXPECT_THAT(natively, ElementsAre("1", "3", "4", "5"));
    }
}

} // namespace
} // namespace quarnel
