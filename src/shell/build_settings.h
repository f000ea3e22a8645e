#pragma once

#include <string_view>

/// What whoever builds the game may set; see cmake/settings.cmake.
namespace quarnel::build_settings {

extern const std::string_view rating_link;
extern const std::string_view maker_link;
extern const std::string_view advert_app_id;
extern const std::string_view advert_zone_id;
extern const std::string_view advert_video_id;

} // namespace quarnel::build_settings
