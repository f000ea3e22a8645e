#include "platform/process_signals.h"

#include <unistd.h>

namespace quarnel {
namespace {

// A handler can only leave word in a value of its own: this is the one state of the game outside its objects,
// as a signal belongs to the process.
volatile std::sig_atomic_t request_to_end = 0;

void take_as_request(int /*signal*/) {
    request_to_end = 1;
}

void pass_on_as_sigterm(int /*signal*/) {
    std::raise(SIGTERM);
}

void end_at_once(int /*signal*/) {
    ::_exit(0);
}

/// Unless the process was started to ignore the signal. Without `SA_RESTART`, a call that waits, such as a
/// read of a pipe, gives way to the signal.
void handle(int signal, void (*handler)(int)) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
        return;
    struct sigaction handling {};
    handling.sa_handler = handler;
    sigemptyset(&handling.sa_mask);
    ::sigaction(signal, &handling, nullptr);
}

} // namespace

void set_signal_policy() {
    std::signal(SIGXFSZ, SIG_IGN);
    handle(SIGTERM, take_as_request);
    handle(SIGINT, take_as_request);
    handle(SIGHUP, pass_on_as_sigterm);
}

bool take_request_to_end() {
    const bool requested = request_to_end != 0;
    request_to_end = 0;
    return requested;
}

Ending_at_once::Ending_at_once() {
    // An ignored signal keeps `sa_handler` SIG_IGN here, which the end puts back as it was.
    ::sigaction(SIGTERM, nullptr, &terminate_);
    ::sigaction(SIGINT, nullptr, &interrupt_);
    handle(SIGTERM, end_at_once);
    handle(SIGINT, end_at_once);
    if (request_to_end != 0)
        ::_exit(0);
}

Ending_at_once::~Ending_at_once() {
    ::sigaction(SIGTERM, &terminate_, nullptr);
    ::sigaction(SIGINT, &interrupt_, nullptr);
}

} // namespace quarnel
