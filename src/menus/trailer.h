#pragma once

#include "platform/advert_service.h"

namespace quarnel {

class Shell;

/// The game's own advert service.
class Trailer : public Advert_service {
public:
    explicit Trailer(Shell& /*shell*/) {}

    void set_unit_ids(std::string_view /*first*/, std::string_view /*second*/) override {}
    void cache_video(std::string_view /*unit_id*/) override {}
    bool video_ready() const override { return false; }
    bool show_video() override { return false; }
};

} // namespace quarnel
