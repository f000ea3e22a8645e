#pragma once

namespace quarnel {

/// The occasions that bring a hint the first time they come. See `World::first_time`.
enum class Sp_event {
    main_screen = 1,
    setup_board = 2,
    creature_list = 3,
    synthesis = 4,
    promotion = 5,
    catalogue = 6, ///< the build grid or the creature catalogue
    equipment_detail = 7,
    choose_creature = 8,
    ranking = 9,
    creature_detail = 10,
    dead_creature = 11,
    level_up = 12,
    choose_equipment = 13,
    breakable_rooms = 14, ///< the build grid, after the first milestone
    level_10 = 15,
    rate_prompt = 16, ///< not a flag: how often the player has been asked, 0 to 2
    adventurer_drop = 17,
    settings = 18,
    advert_reward = 19,
};

constexpr int sp_event_count = 20;
constexpr int milestone_count = 11;     ///< score milestones before the game is passed
constexpr int upgrade_event_count = 10; ///< rewards after it

} // namespace quarnel
