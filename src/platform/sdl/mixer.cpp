/*
 * Plays embedded sounds through SDL_mixer and gives each sound that starts a new Channel number.
 * Device notes which number each voice was last given, so set_volume and stop reach an effect only
 * until another takes its voice. Effects are loaded once and kept, while a new tune replaces the
 * one before. Without a Device, nothing plays and the channels returned are idle.
 */
#include "platform/sdl/mixer.h"

#include "platform/embedded.h"
#include "platform/sdl/owned.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace quarnel {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
constexpr int voice_count = 16;

// The stream reads the embedded bytes in place, and a tune goes on reading while it plays, so they
// must outlive it. The loaders close the stream, since they are passed SDL_TRUE.
SDL_RWops* open_sound(std::string_view symbol) {
    const std::string_view bytes = embedded_file(symbol);
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Volumes run from 0 to 1, so 0.5 gives 64 of SDL_mixer's 128.
int level_of(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

struct Mixer::Device {
    Channel new_channel() { return Channel{++channels_given}; }

    /// The mixer's voice that the channel played on, or -1 if another has taken it since.
    int voice_of(Channel channel) const {
        const auto* const found = std::ranges::find(voices, channel);
        return channel == Channel::idle || found == voices.end() ? -1
                                                                 : static_cast<int>(found - voices.begin());
    }

    bool is_tune(Channel channel) const { return channel != Channel::idle && channel == tune_channel; }

    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    std::array<Channel, voice_count> voices{};
    Owned<Mix_Music, Mix_FreeMusic> tune;
    Channel tune_channel = Channel::idle;
    unsigned channels_given = 0;
};

Mixer::Mixer(bool wanted) {
    if (!wanted || Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, buffer_samples) != 0)
        return;
    Mix_AllocateChannels(voice_count);
    device_ = std::make_unique<Device>();
}

Mixer::~Mixer() {
    if (device_) {
        // Chunks and music must be freed while the mixer is still open.
        device_.reset();
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A sound that fails to load is kept as null, so it is not tried again, and playing it gives
// Channel::idle.
void Mixer::prepare_effect(std::string_view symbol) {
    if (device_ && !device_->effects.contains(symbol))
        device_->effects.emplace(symbol, Mix_LoadWAV_RW(open_sound(symbol), SDL_TRUE));
}

Channel Mixer::play_effect(std::string_view symbol, double volume) {
    const int voice = device_ ? Mix_GroupAvailable(-1) : -1;
    if (voice < 0)
        return Channel::idle;
    prepare_effect(symbol);
    // A voice keeps the volume of its last effect, so it is set before each new one.
    Mix_Volume(voice, level_of(volume));
    if (Mix_PlayChannel(voice, device_->effects.find(symbol)->second.get(), 0) < 0)
        return Channel::idle;
    return device_->voices.at(voice) = device_->new_channel();
}

Channel Mixer::play_tune(std::string_view symbol, double volume) {
    if (!device_)
        return Channel::idle;
    // Freeing the old tune also halts it.
    device_->tune.reset(Mix_LoadMUSType_RW(open_sound(symbol), MUS_OGG, SDL_TRUE));
    Mix_VolumeMusic(level_of(volume));
    const bool playing = Mix_PlayMusic(device_->tune.get(), -1) == 0;
    return device_->tune_channel = playing ? device_->new_channel() : Channel::idle;
}

void Mixer::set_volume(Channel channel, double volume) {
    if (!device_)
        return;
    if (device_->is_tune(channel))
        Mix_VolumeMusic(level_of(volume));
    else if (const int voice = device_->voice_of(channel); voice >= 0)
        Mix_Volume(voice, level_of(volume));
}

void Mixer::stop(Channel channel) {
    if (!device_)
        return;
    if (device_->is_tune(channel))
        device_->tune.reset();
    else if (const int voice = device_->voice_of(channel); voice >= 0)
        Mix_HaltChannel(voice);
}

} // namespace quarnel
