#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace quarnel {

using Handler = std::function<void()>;

/// Keeps a listener, a timer or a load alive: once it is dropped or reset, the callback never comes.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> callback) : callback_(std::move(callback)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void reset() { callback_.reset(); }

private:
    std::shared_ptr<void> callback_;
};

/// Calls a handler unless its subscription has ended. The handler may end it.
void call_if_alive(const std::weak_ptr<Handler>& handler);

/// Calls its listeners in the order in which they came. A listener may drop any subscription, its
/// own included; one that is added during a call first hears the next.
class Signal {
public:
    Subscription listen(Handler handler);
    void emit();

private:
    std::vector<std::weak_ptr<Handler>> listeners_;
};

} // namespace quarnel
