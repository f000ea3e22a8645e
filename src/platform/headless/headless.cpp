/*
 * Runs the game without a window or sound: each frame advances a counted clock and then the shared
 * backend, while audio and system requests are remembered for the caller to inspect. A snapshot is
 * drawn only on request, from the stage as it then stands.
 */
#include "platform/headless/headless.h"

#include "platform/sdl/files.h"
#include "platform/sdl/offscreen.h"

namespace quarnel {

Channel Recorded_audio::play_effect(std::string_view symbol, double /*volume*/) {
    constexpr std::size_t most_remembered = 100;
    effects_.emplace_back(symbol);
    // Drops the oldest effect beyond 100, so the list stays bounded when `take_effects` isn't
    // called.
    if (effects_.size() > most_remembered)
        effects_.pop_front();
    return Channel{++channels_given_};
}

Channel Recorded_audio::play_tune(std::string_view symbol, double volume) {
    const Channel channel{++channels_given_};
    tunes_[channel] = {std::string(symbol), volume};
    return channel;
}

void Recorded_audio::set_volume(Channel channel, double volume) {
    if (const auto tune = tunes_.find(channel); tune != tunes_.end())
        tune->second.volume = volume;
}

std::vector<Recorded_audio::Playing> Recorded_audio::tunes() const {
    std::vector<Playing> playing;
    for (const auto& entry : tunes_)
        playing.push_back(entry.second);
    return playing;
}

std::vector<std::string> Recorded_audio::take_effects() {
    std::vector<std::string> taken(effects_.begin(), effects_.end());
    effects_.clear();
    return taken;
}

bool Recorded_system::launch_browser(const std::string& url) {
    links.push_back(url);
    return true;
}

Headless::Headless(const std::filesystem::path& store_folder, std::string_view locale,
                   const std::filesystem::path& data)
    : backend(fonts, Loader(data.empty() ? data_folder() : data, decode_picture)), store(store_folder),
      system(locale) {
    system.unusable = setup_fault(fonts, backend.loader);
}

void Headless::run_frame() {
    // Worked out from the total count so that rounding down doesn't build up: frames 1, 2 and 3
    // fall at 41, 83 and 125 ms, and frame 24 at exactly 1000.
    const std::chrono::milliseconds time{++frames_ * 1000 / frames_per_second};
    backend.clock.set_time(time, time);
    backend.run_frame();
}

bool Headless::save_snapshot(const std::filesystem::path& file) {
    Offscreen screen(fonts);
    screen.draw(backend.stage);
    return screen.save(file);
}

} // namespace quarnel
