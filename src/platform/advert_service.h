#pragma once

#include <string_view>

namespace quarnel {

/// Supplies rewarded videos. While one plays the game is deactivated.
class Advert_service {
public:
    virtual ~Advert_service() = default;

    virtual void set_unit_ids(std::string_view first, std::string_view second) = 0;
    virtual void cache_video(std::string_view unit_id) = 0;
    virtual bool video_ready() const = 0;
    /// Says whether a video has started.
    virtual bool show_video() = 0;
};

} // namespace quarnel
