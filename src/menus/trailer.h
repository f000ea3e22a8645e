#pragma once

#include "platform/advert_service.h"
#include "platform/audio.h"
#include "platform/signal.h"

#include <chrono>

namespace quarnel {

class Node;
class Shell;
class Text_field;

/// The game's own advert service, which needs no network: its one video is a trailer for the game,
/// played over the whole stage with a countdown and a close button.
class Trailer : public Advert_service {
public:
    explicit Trailer(Shell& shell) : shell_(shell) {}

    void set_unit_ids(std::string_view /*first*/, std::string_view /*second*/) override {}
    void cache_video(std::string_view /*unit_id*/) override { cached_ = true; }
    bool video_ready() const override { return cached_; }
    bool show_video() override;

private:
    void advance(Node& reel, Text_field& countdown);
    double music_volume() const;
    void close();

    Shell& shell_;
    bool cached_ = false;
    Node* screen_ = nullptr;
    std::chrono::milliseconds started_{};
    int shot_ = 0;
    Channel music_ = Channel::idle;
};

} // namespace quarnel
