/*
 * A signal holds its handlers weakly and the subscriptions own them, so dropping one needs no word
 * to the signal.
 */
#include "platform/signal.h"

namespace quarnel {

void call_if_alive(const std::weak_ptr<Handler>& handler) {
    if (const auto alive = handler.lock())
        (*alive)();
}

Subscription Signal::listen(Handler handler) {
    std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
    auto listener = std::make_shared<Handler>(std::move(handler));
    listeners_.push_back(listener);
    return Subscription(std::move(listener));
}

void Signal::emit() {
    // A copy, since a handler may call `listen`, which changes the list.
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        call_if_alive(listener);
}

} // namespace quarnel
