/*
 * Checks the built-in tables of a World against the rules that tie their rows together. The first
 * four tests read a new world as it stands, while the last gives it names through init_vars and
 * looks them up in the rows.
 */
#include "model/world.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace quarnel {
namespace {

TEST(Catalogue, rooms_with_floor_effects_are_breakable_and_hold_nothing) {
    const World world;
    const auto& areas = world.room.area_arr;
    // A room added with either flag changes these totals.
    EXPECT_EQ(std::ranges::count_if(areas, &Area::destroy_yn), 26);
    EXPECT_EQ(std::ranges::count_if(areas, &Area::shop_yn), 15);
    for (const Area& area : areas) {
        const Fittings& holds = area.fittings;
        // The device is tested first, so a room without one never looks up device_rules.
        const bool adjustable = holds.device && device_rules[*holds.device].has_lv;
        EXPECT_EQ(area.setup_yn, holds.creature_slots > 0 || holds.kennel || adjustable)
            << number_of(area.no);
        EXPECT_EQ(area.room_hp, area.destroy_yn ? 500 : 0);
        EXPECT_TRUE(!area.destroy_yn || holds == Fittings{});
    }
}

TEST(Catalogue, gates_admit_only_their_levels) {
    const World world;
    const Area& low = world.room.area_arr[Room_kind::low_level_gate];
    const Area& high = world.room.area_arr[Room_kind::high_level_gate];
    // Both sides of each bound are tried: 2 against 3, and 10 against 9.
    EXPECT_TRUE(low.admits(2) && !low.admits(3));
    EXPECT_TRUE(high.admits(10) && !high.admits(9));
}

TEST(Catalogue, couples_name_each_other_and_yield_the_next_class) {
    const World world;
    const auto& kinds = world.creature.creature_base_arr;
    for (const qn_creature& kind : kinds) {
        // No couple and class 3 go together, so the chain ends there: a couple of class 2 must
        // yield a kind of class 3.
        ASSERT_EQ(kind.syn_couple == 0, kind.syn_class == 3) << kind.sortt;
        if (kind.syn_couple == 0)
            continue;
        EXPECT_EQ(kinds[kind.syn_couple].syn_couple, kind.sortt);
        EXPECT_EQ(kinds[kind.syn_couple].syn_target, kind.syn_target);
        EXPECT_EQ(kinds[kind.syn_target].syn_class, kind.syn_class + 1);
    }
}

TEST(Catalogue, effects_above_zero_are_listed_in_code_order) {
    using Listing = std::vector<Effect_value>;
    const World world;
    EXPECT_EQ(get_effect_arr(world.room.area_arr[14].floor_effects),
              (Listing{{1, 1}, {2, 1}, {3, 10}, {4, 10}}));
    // Codes whose value is 0 are left out: here only 2, with a value of 3, and 6, with 1, remain.
    EXPECT_EQ(get_effect_arr(world.equipment.eq_arr[7].adv_effects), (Listing{{2, 3}, {6, 1}}));
    EXPECT_EQ(get_effect_arr(world.equipment.eq_arr[0].adv_effects), Listing{});
}

TEST(Catalogue, names_reach_their_rows) {
    Catalogue_names names;
    names.room_name[61] = "Crypt";
    names.room_dsc[61] = "not shown";
    names.room_dsc[60] = "Shines";
    names.creature_name[28] = "Snake";
    names.eq_name[30] = "Crown";
    names.adv_name[12] = "Hero";
    names.other_dungeon_name[2][19] = "Pit";
    World world;
    world.init_vars(names, false);
    world.game_pass_level = first_pass_level;

    EXPECT_EQ(world.room.area_arr[61].namee, "Crypt");
    // Row 61 stays without a description although one was given, while row 60 takes its own.
    EXPECT_EQ(world.room.area_arr[61].dsc, "");
    EXPECT_EQ(world.room.area_arr[60].dsc, "Shines");
    EXPECT_EQ(world.creature.get_creature_value(28).namee, "Snake");
    EXPECT_EQ(world.equipment.eq_arr[30].namee, "Crown");
    EXPECT_EQ(world.adv.adv_base_arr[12].namee, "Hero");
    // The name given at [2][19] must turn up in row 19 at first_pass_level.
    EXPECT_EQ(world.rivals()[19], (qn_other_dungeon{"Pit", 19, 4215, 6530}));
}

} // namespace
} // namespace quarnel
