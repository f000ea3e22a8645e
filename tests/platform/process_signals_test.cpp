#include "platform/process_signals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace quarnel {
namespace {

/// How the process went on after the signal.
enum Outcome { ended_at_once = 0, taken_as_request = 3, went_on = 4, failed = 5 };

/// Starts as the game does, with the signal ignored at launch or not, sends it while an `Ending_at_once`
/// lives or after it has ended, and says how the process went on.
[[noreturn]] void send(int signal, bool ignored_at_launch, bool while_reading) {
    std::signal(signal, ignored_at_launch ? SIG_IGN : SIG_DFL);
    set_signal_policy();
    std::optional<Ending_at_once> reading(std::in_place);
    if (!while_reading)
        reading.reset();
    std::raise(signal);
    reading.reset();
    // The handling before the guard is back: the signal, if it was not ignored, is a request now.
    if (!ignored_at_launch && take_request_to_end()) {
        std::raise(signal);
        std::_Exit(take_request_to_end() ? taken_as_request : failed);
    }
    std::raise(signal);
    std::_Exit(take_request_to_end() ? failed : went_on);
}

TEST(Signal_policy,
     a_request_to_end_ends_a_start_that_reads_at_once_and_is_otherwise_taken_up_by_the_frames) {
    const struct {
        int signal;
        bool ignored_at_launch;
        bool while_reading;
        Outcome outcome;
    } cases[] = {
        {SIGTERM, false, true, ended_at_once},
        {SIGTERM, false, false, taken_as_request},
        {SIGTERM, true, true, went_on},
        {SIGTERM, true, false, went_on},
        {SIGINT, false, true, ended_at_once},
        {SIGINT, false, false, taken_as_request},
        {SIGINT, true, true, went_on},
        {SIGINT, true, false, went_on},
        // A hangup as the terminal closes is passed on as SIGTERM.
        {SIGHUP, false, true, ended_at_once},
        {SIGHUP, false, false, taken_as_request},
        {SIGHUP, true, true, went_on},
        {SIGHUP, true, false, went_on},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message()
                     << strsignal(each.signal) << (each.ignored_at_launch ? ", ignored" : "")
                     << (each.while_reading ? ", while reading" : ", after reading"));
        EXPECT_EXIT(send(each.signal, each.ignored_at_launch, each.while_reading),
                    testing::ExitedWithCode(each.outcome), "");
    }
}

TEST(Signal_policy, a_request_that_came_before_the_start_reads_ends_it_as_it_begins) {
    const auto request_early = [] {
        set_signal_policy();
        std::raise(SIGTERM);
        const Ending_at_once reading;
        std::_Exit(failed);
    };
    EXPECT_EXIT(request_early(), testing::ExitedWithCode(ended_at_once), "");
}

} // namespace
} // namespace quarnel
