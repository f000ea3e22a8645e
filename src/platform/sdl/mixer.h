#pragma once

#include "platform/audio.h"

#include <memory>

namespace quarnel {

/// Sound through SDL_mixer. With no sound device it stays silent, and every channel is idle.
class Mixer : public Audio {
public:
    /// A mixer that is not `wanted` opens no device.
    explicit Mixer(bool wanted = true);
    ~Mixer() override;

    void prepare_effect(std::string_view symbol) override;
    Channel play_effect(std::string_view symbol, double volume) override;
    Channel play_tune(std::string_view symbol, double volume) override;
    void set_volume(Channel channel, double volume) override;
    void stop(Channel channel) override;

private:
    struct Device;

    std::unique_ptr<Device> device_; ///< Null if there is none.
};

} // namespace quarnel
