/*
 * Turns five macros, which the build must define, into constants that other sources can link to
 * through the header's extern declarations.
 */
#include "shell/build_settings.h"

namespace quarnel::build_settings {

const std::string_view rating_link = QUARNEL_RATING_LINK;
const std::string_view maker_link = QUARNEL_MAKER_LINK;
const std::string_view advert_app_id = QUARNEL_ADVERT_APP_ID;
const std::string_view advert_zone_id = QUARNEL_ADVERT_ZONE_ID;
const std::string_view advert_video_id = QUARNEL_ADVERT_VIDEO_ID;

} // namespace quarnel::build_settings
