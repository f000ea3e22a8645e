#pragma once

#include <string_view>

namespace quarnel {

/// Names one playing of a sound. Stopping one that is idle, or over, does nothing.
enum class Channel : unsigned { idle = 0 };

/// Plays the sounds compiled into the program, such as "sud_ok", at volumes from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Decodes an effect ahead of its first playing.
    virtual void prepare_effect(std::string_view symbol) = 0;
    virtual Channel play_effect(std::string_view symbol, double volume) = 0;
    /// Streams a tune in a loop.
    virtual Channel play_tune(std::string_view symbol, double volume) = 0;
    virtual void set_volume(Channel channel, double volume) = 0;
    virtual void stop(Channel channel) = 0;
};

} // namespace quarnel
