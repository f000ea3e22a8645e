#pragma once

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/sdl/fonts.h"
#include "platform/store.h"
#include "platform/system.h"

#include <deque>
#include <optional>

namespace quarnel {

/// Plays nothing, and remembers what it was asked to play.
class Recorded_audio : public Audio {
public:
    struct Playing {
        std::string symbol;
        double volume = 0;

        bool operator==(const Playing&) const = default;
    };

    void prepare_effect(std::string_view /*symbol*/) override {}
    Channel play_effect(std::string_view symbol, double volume) override;
    Channel play_tune(std::string_view symbol, double volume) override;
    void set_volume(Channel channel, double volume) override;
    void stop(Channel channel) override { tunes_.erase(channel); }

    /// Every tune that has been started and not stopped.
    std::vector<Playing> tunes() const;
    /// The latest effects since the last call, oldest first.
    std::vector<std::string> take_effects();

private:
    std::map<Channel, Playing> tunes_;
    std::deque<std::string> effects_;
    unsigned channels_given_ = 0;
};

/// Does nothing, and remembers what it was asked to do.
class Recorded_system : public System {
public:
    explicit Recorded_system(std::string_view locale) : language_code_(language_code_of(locale)) {}

    std::string language_code() const override { return language_code_; }
    void keep_screen_awake() override {}
    std::optional<Load_fault> fault() const override { return unusable; }
    void exit(int status) override { exit_status = status; }

    std::optional<Load_fault> unusable;
    std::vector<Alert> alerts;
    std::vector<std::string> links;
    std::optional<int> exit_status;

private:
    bool launch_browser(const std::string& url) override;
    void show_message_box(const Alert& alert) override { alerts.push_back(alert); }

    std::string language_code_;
};

/// A machine with no window and no sound device, whose time passes only frame by frame. The fonts, the
/// pictures and the store are the real ones.
class Headless {
public:
    /// An empty `data` is the game's own data folder.
    Headless(const std::filesystem::path& store_folder, std::string_view locale,
             const std::filesystem::path& data = {});

    Platform platform() { return backend.platform(audio, system, store); }
    void run_frame();
    bool save_snapshot(const std::filesystem::path& file);

    Fonts fonts;
    Backend backend;
    Store store;
    Recorded_audio audio;
    Recorded_system system;

private:
    std::int64_t frames_ = 0;
};

} // namespace quarnel
