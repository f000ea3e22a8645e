#include "model/example_save.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quarnel {
namespace {

/// The example as version 1.0.`patch` would have saved it.
World saved_by(int patch, std::vector<Edit> edits = {}) {
    edits.push_back({"/version_num_3", std::to_string(patch)});
    return example_world(edits);
}

std::string stored(int value) {
    return std::to_string(Scrambled(value).stored());
}

const Stock& rooms(const World& world, int kind) {
    return world.room.area_stat_arr[kind];
}

const Stock& creatures(const World& world, int kind) {
    return world.creature.creature_base_stat_arr[kind];
}

const qn_creature& first_creature(const World& world) {
    return world.creature.creature_arr.at(0);
}

TEST(Save_upgrades, each_change_applies_up_to_its_version_and_no_further) {
    const struct {
        int last_old_patch;
        std::vector<Edit> edits;
        int (*read)(const World&);
        int old_value, new_value;
    } cases[] = {
        {4, {{"/rank_yn", "true"}}, [](const World& w) { return int{w.rank_yn}; }, 0, 1},
        {6, {}, [](const World& w) { return w.bone_num.get(); }, 77879, 77879 - Scrambled::key},
        {6, {}, [](const World& w) { return rooms(w, 4).num.get(); }, 48361, 90},
        {8, {{"/game_level", "3"}}, [](const World& w) { return w.game_level; }, 2, 3},
        {8, {}, [](const World& w) { return w.adv_kills + w.pro_event_arr[2]; }, 0, 24},
        {8,
         {{"/unlock_event_arr/7", "1"}},
         [](const World& w) { return w.unlock_event_arr[7] + w.sp_event_arr[17]; },
         0,
         2},
        {9, {}, [](const World& w) { return rooms(w, 1).num.get(); }, 395, 245},
        {15, {{"/sp_event_arr/5", "1"}}, [](const World& w) { return w.sp_event_arr[5]; }, 0, 1},
        {15, {}, [](const World& w) { return creatures(w, 1).free_num.get(); }, 50, 90},
        {16,
         {{"/creature_arr/1/boss", "3"}, {"/creature_arr/1/atk", "10"}},
         [](const World& w) { return first_creature(w).atk + first_creature(w).add_hp; },
         113,
         10},
        {16, {{"/creature_arr/1/boss", "2"}}, [](const World& w) { return first_creature(w).atk; }, 25, 25},
        {16,
         {{"/creature_base_stat_arr/20/num", stored(4)}},
         [](const World& w) { return creatures(w, 20).num.get(); },
         0,
         4},
        {17,
         {{"/area_stat_arr/54/can_use", "false"}, {"/area_stat_arr/54/num", stored(0)}},
         [](const World& w) { return rooms(w, 54).num.get(); },
         10,
         0},
        {23, {{"/sp_event_arr/11", "1"}}, [](const World& w) { return w.sp_event_arr[11]; }, 0, 1},
        {32,
         {{"/sp_event_arr/18", "1"}},
         [](const World& w) { return w.sp_event_arr[18] - int{w.show_hint_yn}; },
         -1,
         1},
        {32, {{"/creature_arr/1/hp", "999"}}, [](const World& w) { return first_creature(w).hp; }, 260, 999},
        {46, {}, [](const World& w) { return w.now_bg; }, 0, 2},
        {47, {{"/dungeon_force", "7"}}, [](const World& w) { return w.dungeon.dungeon_force; }, 130, 7},
        {47,
         {{"/lv_limit", "20"}, {"/game_level", "5"}},
         [](const World& w) { return w.creature.lv_limit; },
         10,
         20},
        {47,
         {{"/game_pass_level", "3"}, {"/game_level", "5"}},
         [](const World& w) { return w.creature.lv_limit; },
         60,
         10},
        {49, {}, [](const World& w) { return first_creature(w).expp; }, 2237000, 22370},
        {49, {}, [](const World& w) { return int{w.show_eq_hint_yn}; }, 1, 0},
        {53, {}, [](const World& w) { return static_cast<int>(w.adv.adv_arr.size()); }, 0, 9},
        {56, {{"/sp_event_arr/19", "1"}}, [](const World& w) { return w.sp_event_arr[19]; }, 0, 1},
        {59,
         {{"/creature_base_stat_arr/4/can_use", "false"}},
         [](const World& w) { return creatures(w, 4).free_num.get(); },
         70,
         50},
        {77, {{"/upgrade_event_arr/1", "1"}}, [](const World& w) { return w.upgrade_event_arr[1]; }, 0, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("case {}, 1.0.{}", &each - cases, each.last_old_patch));
        EXPECT_EQ(each.read(saved_by(each.last_old_patch, each.edits)), each.old_value);
        EXPECT_EQ(each.read(saved_by(each.last_old_patch + 1, each.edits)), each.new_value);
    }
}

TEST(Save_upgrades, recent_and_later_versions_load_unchanged_and_save_as_this_one) {
    const std::string current = saved_form(example_world());
    for (const int patch : {78, 99}) {
        const World world = saved_by(patch);
        EXPECT_EQ(world.last_version(), 10000 + patch);
        EXPECT_TRUE(saved_form(world) == current);
    }
}

TEST(Save_upgrades, room_grants_are_recounted_from_the_milestones) {
    const World world =
        saved_by(15, {{"/unlock_event_arr", "[0,1,1]"}, {"/area_stat_arr/10/can_use", "false"}});
    for (const auto& [kind, free_num] : {std::pair{1, 220}, {9, 20}, {10, 10}, {5, 0}})
        EXPECT_EQ(rooms(world, kind).free_num.get(), free_num) << kind;
    EXPECT_TRUE(rooms(world, 10).can_use);
    EXPECT_EQ(rooms(world, 1).num.get(), 245);
}

TEST(Save_upgrades, cleared_adventurers_leave_their_slots_and_items_behind) {
    const World world =
        saved_by(53, {{"/eq_stat_arr/2/adv_stock_yn", "false"}, {"/dungeon_arr/0/5/1/area_sort", "2"}});
    for (const Place at : places_on(1))
        EXPECT_EQ(world.cell(at).space_arr, all_slots_free);
    EXPECT_THAT(world.floor_people_no_arr, testing::Each(testing::IsEmpty()));
    EXPECT_FALSE(world.equipment.eq_stat_arr[1].adv_stock_yn);
    EXPECT_TRUE(world.equipment.eq_stat_arr[2].adv_stock_yn);
    EXPECT_EQ(world.cell(entrance.above()).area_sort, Room_kind::down_stair);
}

TEST(Save_upgrades, wrapped_experience_starts_again) {
    EXPECT_EQ(first_creature(saved_by(57, {{"/creature_arr/1/expp", "-5"}})).expp, 0);
    EXPECT_EQ(first_creature(saved_by(49, {{"/creature_arr/1/expp", "30000000"}})).expp, 0);
}

TEST(Save_upgrades, the_first_version_is_filled_out_and_saves_soundly) {
    std::vector<Edit> edits = {{"/sp_event_arr", "[0,1,1]"},
                               {"/creature_arr/1/dead_time", ""},
                               {"/area_stat_arr/1/free_num", ""},
                               {"/adv_arr/1/know_yn_arr/0", "null"}};
    for (const char* later_key :
         {"/now_bg", "/game_level", "/game_pass_level", "/upgrade_event_arr", "/lv_limit", "/doggy_2_arr",
          "/herb_arr", "/melody_arr", "/star_light_arr", "/rank_yn"})
        edits.push_back({later_key, ""});
    edits.insert(edits.end(), room_kind_count - 49, {"/area_stat_arr/50", ""});
    edits.insert(edits.end(), creature_kind_count - 19, {"/creature_base_stat_arr/20", ""});
    const World world = saved_by(0, edits);

    EXPECT_EQ(rooms(world, 61), Stock{});
    EXPECT_EQ(rooms(world, 50), Stock{.can_use = true});
    EXPECT_EQ(rooms(world, 53).num.get(), 10);
    World again;
    EXPECT_EQ(Data::read(saved_form(world), again).damage, "");
}

} // namespace
} // namespace quarnel
