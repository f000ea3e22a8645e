#pragma once

#include "model/numbered.h"

#include <string>

namespace quarnel {

constexpr int room_kind_count = 61;
constexpr int creature_kind_count = 28;
constexpr int item_count = 30;
constexpr int adv_class_count = 12;
constexpr int rival_tier_count = 2;
constexpr int rivals_per_tier = 19;

/// The words of the catalogues in one language, each list numbered from 1.
struct Catalogue_names {
    Numbered<std::string, room_kind_count> room_name;
    Numbered<std::string, room_kind_count> room_dsc; ///< not read for the breakable kinds
    Numbered<std::string, creature_kind_count> creature_name;
    Numbered<std::string, item_count> eq_name;
    Numbered<std::string, adv_class_count> adv_name;
    Numbered<Numbered<std::string, rivals_per_tier>, rival_tier_count> other_dungeon_name;
};

} // namespace quarnel
