#include "platform/process_signals.h"

#include <csignal>

namespace quarnel {
namespace {

// On the desktop, SIGTERM is the request to end that the close button makes.
void pass_on_as_sigterm(int /*signal*/) {
    std::raise(SIGTERM);
}

} // namespace

void set_signal_policy() {
    std::signal(SIGXFSZ, SIG_IGN);

    struct sigaction hangup {};
    if (::sigaction(SIGHUP, nullptr, &hangup) != 0 || hangup.sa_handler != SIG_DFL)
        return;
    hangup.sa_handler = pass_on_as_sigterm;
    ::sigaction(SIGHUP, &hangup, nullptr);
}

} // namespace quarnel
