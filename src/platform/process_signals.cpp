#include "platform/process_signals.h"

#include <unistd.h>

namespace quarnel {
namespace {

// On the desktop, SIGTERM is the request to end that the close button makes.
void pass_on_as_sigterm(int /*signal*/) {
    std::raise(SIGTERM);
}

void end_at_once(int /*signal*/) {
    ::_exit(0);
}

/// Unless the process was started to ignore the signal.
void end_at_once_on(int signal, struct sigaction& before) {
    if (::sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
        return;
    struct sigaction ending {};
    ending.sa_handler = end_at_once;
    sigemptyset(&ending.sa_mask);
    ::sigaction(signal, &ending, nullptr);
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

Ending_at_once::Ending_at_once() {
    end_at_once_on(SIGTERM, terminate_);
    end_at_once_on(SIGINT, interrupt_);
}

Ending_at_once::~Ending_at_once() {
    ::sigaction(SIGTERM, &terminate_, nullptr);
    ::sigaction(SIGINT, &interrupt_, nullptr);
}

} // namespace quarnel
