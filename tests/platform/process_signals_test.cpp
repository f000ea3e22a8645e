#include "platform/process_signals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quarnel {
namespace {

constexpr int ended_as_on_sigterm = 3;

/// Takes the hangup as the game would have been started to, sets the policy, and hangs up.
void hang_up(void (*inherited)(int)) {
    std::signal(SIGHUP, inherited);
    std::signal(SIGTERM, [](int) { std::_Exit(ended_as_on_sigterm); });
    set_signal_policy();
    std::raise(SIGHUP);
    std::_Exit(0);
}

TEST(Signal_policy, a_hangup_ends_the_game_as_sigterm_does_unless_it_was_started_to_ignore_it) {
    EXPECT_EXIT(hang_up(SIG_DFL), testing::ExitedWithCode(ended_as_on_sigterm), "");
    EXPECT_EXIT(hang_up(SIG_IGN), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace quarnel
