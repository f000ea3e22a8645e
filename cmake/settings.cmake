# The build settings. Each reaches the code through src/shell/build_settings.cpp.
macro(quarnel_setting name default purpose)
    set(${name} "${default}" CACHE STRING "${purpose}")
    set_property(SOURCE shell/build_settings.cpp APPEND PROPERTY COMPILE_DEFINITIONS "${name}=\"${${name}}\"")
endmacro()

quarnel_setting(QUARNEL_RATING_LINK https://example.org/quarnel/rate "The page that the rate prompt opens")
quarnel_setting(QUARNEL_MAKER_LINK https://example.org/quarnel "The page that the about screen opens")
quarnel_setting(QUARNEL_ADVERT_APP_ID quarnel "The first unit id given to the advert service")
quarnel_setting(QUARNEL_ADVERT_ZONE_ID rewarded "The second unit id given to the advert service")
quarnel_setting(QUARNEL_ADVERT_VIDEO_ID trailer "The unit id of the rewarded video")
