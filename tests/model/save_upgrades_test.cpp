/*
 * Checks how saves of other versions are read. Earlier ones are upgraded while loading, each
 * change applying only to saves up to a certain patch; later ones are reported as newer and leave
 * the world as it was. Most tests take the example save, edit its version and some values, load
 * it, and then look at the world or at its saved form. Texts that a JSON edit cannot express, such
 * as repeated keys, are made by replacing characters instead.
 */
#include "model/example_save.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <rapidjson/pointer.h>

namespace quarnel {
namespace {

/// The example as version 1.0.`patch` would have saved it.
World saved_by(int patch, std::vector<Edit> edits = {}) {
    // Edits apply in order, so the version goes last and wins over one given by the caller.
    edits.push_back({"/version_num_3", std::to_string(patch)});
    return example_world(edits);
}

const Stock& rooms(const World& world, int kind) {
    return world.room.area_stat_arr[kind];
}

// Element 1 of the saved array loads as element 0, so an edit under /creature_arr/1 is seen here.
const qn_creature& first_creature(const World& world) {
    return world.creature.creature_arr.at(0);
}

/// One value of the world's saved form; a flag counts as 0 or 1.
int saved_value(const World& world, const char* where) {
    // Reading the saved form lets a test use the same pointer for the edit and for the check. The
    // pointer must lead to a flag or a whole number, and the document must outlive the value,
    // which points into it.
    rapidjson::Document save;
    const rapidjson::Value* value = rapidjson::Pointer(where).Get(save.Parse(saved_form(world).c_str()));
    return value->IsBool() ? static_cast<int>(value->GetBool()) : value->GetInt();
}

TEST(Save_upgrades, each_change_applies_up_to_its_version_and_no_further) {
    // Counts such as bones are saved with this key added. Up to patch 6 the example's 77879 is
    // taken as a plain count and so saves as 77879 + key; from patch 7 it is taken as already
    // scrambled and saves unchanged.
    constexpr int key = Scrambled::key;
    // A row names the last patch a change still applies to and the value expected from that patch
    // and from the next. Edits are there where the example's own value would not show the change,
    // or to pick a condition: attack goes from 25 to 33 for boss 3, but stays 25 for boss 2. When
    // adding an upgrade, add its row with the last patch that needs it.
    const struct {
        int last_old_patch;
        const char* where;
        int from_old_save, from_next_version;
        std::vector<Edit> edits;
    } cases[] = {
        {4, "/rank_yn", 0, 1, {{"/rank_yn", "true"}}},
        {6, "/bone_num", 77879 + key, 77879},
        {6, "/area_stat_arr/4/num", 48361 + key, 48361},
        {8, "/game_level", 2, 3, {{"/game_level", "3"}}},
        {8, "/adv_kills", 0, 23},
        {8, "/pro_event_arr/2", 0, 1},
        {8, "/sp_event_arr/17", 0, 1},
        {8, "/unlock_event_arr/7", 0, 1, {{"/unlock_event_arr/7", "1"}}},
        {9, "/area_stat_arr/1/num", 395 + key, 245 + key},
        {15, "/sp_event_arr/5", 0, 1, {{"/sp_event_arr/5", "1"}}},
        {15, "/creature_base_stat_arr/1/free_num", 50 + key, 90 + key},
        {16, "/creature_arr/1/atk", 33, 25, {{"/creature_arr/1/boss", "3"}}},
        {16, "/creature_arr/1/add_hp", 100, 0, {{"/creature_arr/1/boss", "3"}}},
        {16, "/creature_arr/1/atk", 25, 25, {{"/creature_arr/1/boss", "2"}}},
        {16, "/area_stat_arr/55/can_use", 0, 1, {{"/area_stat_arr/55/can_use", "true"}}},
        {17, "/area_stat_arr/54/can_use", 1, 0, {{"/area_stat_arr/54/can_use", "false"}}},
        {23, "/sp_event_arr/11", 0, 1, {{"/sp_event_arr/11", "1"}}},
        {32, "/sp_event_arr/18", 0, 1, {{"/sp_event_arr/18", "1"}}},
        {32, "/show_hint_yn", 1, 0},
        {32, "/creature_arr/1/hp", 260, 999, {{"/creature_arr/1/hp", "999"}}},
        {46, "/now_bg", 0, 2},
        {47, "/dungeon_force", 130, 7, {{"/dungeon_force", "7"}}},
        {47, "/lv_limit", 10, 20, {{"/lv_limit", "20"}, {"/game_level", "5"}}},
        {47, "/lv_limit", 60, 10, {{"/game_pass_level", "3"}, {"/game_level", "5"}}},
        {49, "/creature_arr/1/expp", 2237000, 22370},
        {49, "/show_eq_hint_yn", 1, 0},
        {53, "/eq_stat_arr/2/adv_stock_yn", 1, 0, {{"/eq_stat_arr/2/adv_stock_yn", "false"}}},
        {56, "/sp_event_arr/19", 0, 1, {{"/sp_event_arr/19", "1"}}},
        {59,
         "/creature_base_stat_arr/4/free_num",
         70 + key,
         50 + key,
         {{"/creature_base_stat_arr/4/can_use", "false"}}},
        {77, "/upgrade_event_arr/1", 0, 1, {{"/upgrade_event_arr/1", "1"}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} of 1.0.{}", each.where, each.last_old_patch));
        EXPECT_EQ(saved_value(saved_by(each.last_old_patch, each.edits), each.where), each.from_old_save);
        // The same edits are loaded under the next patch, so a difference between the two results
        // can only come from the version.
        EXPECT_EQ(saved_value(saved_by(each.last_old_patch + 1, each.edits), each.where),
                  each.from_next_version);
    }
}

TEST(Save_upgrades, recent_versions_load_unchanged_and_save_as_this_one) {
    const std::string current = saved_form(example_world());
    // Both patches lie past 77, the last one in the table above, so no change applies to them. The
    // saved text must match in full, version included, which shows that saving writes this build's
    // number and not the one loaded.
    for (const int patch : {78, 80}) {
        const World world = saved_by(patch);
        // The three parts make one number, 10000 * first + 100 * second + third, so 1.0.78 is
        // 10078.
        EXPECT_EQ(world.last_version(), 10000 + patch);
        EXPECT_TRUE(saved_form(world) == current);
    }
}

/// The example's text with one of its values given in some other spelling.
std::string respelled(std::string_view key_and_value, std::string_view instead) {
    // Works on the text, since an edit would be parsed and written out again in the usual
    // spelling. Only the first match is replaced, and it must be given without spaces, as the
    // writer leaves none. If nothing matches, the failure is recorded and replace then throws.
    std::string json = example_save();
    const std::size_t at = json.find(key_and_value);
    EXPECT_NE(at, std::string::npos) << key_and_value;
    return json.replace(at, key_and_value.size(), instead);
}

// The fixture has to carry the current patch for this text to be found in it, so raising
// version_num_3 means updating the fixture as well.
const std::string this_patch = fmt::format("\"version_num_3\":{}", version_num_3);

TEST(Save_upgrades, a_later_version_is_named_and_not_read) {
    const std::string next_patch = std::to_string(version_num_3 + 1);
    const Version patched{version_num_1, version_num_2, version_num_3 + 1};
    const std::string name_of_5000 = '"' + std::string(5000, 'x') + '"';
    // Versions compare as one number, here against 10081. So 0.200.0 is 20000 and 2.-99.0 is 20000
    // - 9900 = 10100, both later. A second part of 92233720368547759 times 100 passes the 64-bit
    // limit, and must still count as later instead of wrapping below zero. Text put in by
    // replace(1, 0, ...) lands just after the opening brace, ahead of every key.
    const struct {
        std::string json;
        Version version;
    } later[] = {
        {example_save({{"/version_num_3", next_patch}}), patched},
        {example_save({{"/version_num_3", "10000"}}), {version_num_1, version_num_2, 10000}},
        {example_save({{"/version_num_3", next_patch + ".0"}}), patched},
        {example_save({{"/version_num_3", "1e30"}}), {version_num_1, version_num_2, INT64_MAX}},
        {example_save({{"/version_num_3", "9223372036854775808"}}),
         {version_num_1, version_num_2, INT64_MAX}},
        {example_save({{"/version_num_1", std::to_string(version_num_1 + 1)}, {"/version_num_3", "0"}}),
         {version_num_1 + 1, 0, 0}},
        {example_save({{"/version_num_2", std::to_string(version_num_2 + 1)}, {"/version_num_3", "0"}}),
         {version_num_1, version_num_2 + 1, 0}},
        // The parts make one number, whatever each is.
        {example_save({{"/version_num_1", "0"}, {"/version_num_2", "0"}, {"/version_num_3", "10082"}}),
         {0, 0, 10082}},
        {example_save({{"/version_num_1", "0"}, {"/version_num_2", "200"}, {"/version_num_3", "0"}}),
         {0, 200, 0}},
        {example_save({{"/version_num_1", "2"}, {"/version_num_2", "-99"}, {"/version_num_3", "0"}}),
         {2, -99, 0}},
        // One that 64 bits would wrap below 0.
        {example_save({{"/version_num_1", "0"}, {"/version_num_2", "92233720368547759"}}),
         {0, 92233720368547759, version_num_3}},
        {example_save({{"/version_num_1", "1e30"}, {"/version_num_2", "-1e30"}, {"/version_num_3", "-1e30"}}),
         {INT64_MAX, INT64_MIN, INT64_MIN}},
        // What this version would take for damage, ahead of the version and after it.
        {example_save({{"/version_num_3", next_patch}, {"/adv_arr", "{}"}}), patched},
        {example_save({{"/version_num_3", next_patch}, {"/text_dungeon_name", name_of_5000}}), patched},
        {example_save({{"/version_num_3", next_patch},
                       {"/text_dungeon_name", std::string(20, '[') + std::string(20, ']')}}),
         patched},
        {example_save({{"/version_num_3", next_patch}}).replace(1, 0, "\"zz\":NaN,"), patched},
        {example_save({{"/version_num_3", next_patch}}).replace(1, 0, "\"zz\":[}{],"), patched},
        // A key given twice is read as the loader's lookup reads it: the first.
        {respelled(this_patch, fmt::format("\"version_num_3\":{},{}", next_patch, this_patch)), patched},
        // Keys spelled with escapes are the same keys; what only looks like one is none.
        {respelled(this_patch, fmt::format("\"version\\u005fnum_3\":{}", next_patch)), patched},
    };
    // The outcome must be newer even where the rest of the text is broken, so the version has to
    // be judged before the body is. The language is still reported, and the world must equal a
    // fresh one, with nothing half loaded.
    for (const auto& each : later) {
        World world;
        const Load_result result = Data::read(each.json, world);
        EXPECT_EQ(result.outcome, Load_result::Outcome::newer) << each.json.substr(0, 120);
        EXPECT_EQ(result.version, each.version) << each.json.substr(0, 120);
        EXPECT_EQ(result.which_lang, Language::english);
        EXPECT_TRUE(world == World{});
    }
}

TEST(Save_upgrades, an_earlier_version_is_not_taken_for_a_later_one) {
    const std::string next_patch = std::to_string(version_num_3 + 1);
    // The second field is the pointer that the damage report must name; when it is empty, only the
    // outcome is checked. Here 0.100.81 and 2.-100.81 both come to 10081, which is not later than
    // this build, so they are refused for the part that is out of range. Of two version keys the
    // first counts, and one nested in an object or quoted inside a string is no version key at
    // all.
    const struct {
        std::string json;
        std::string named;
    } earlier[] = {
        // As one number no later than this build's, but with parts that no version has had.
        {example_save({{"/version_num_1", "0"}, {"/version_num_2", "0"}, {"/version_num_3", "10081"}}),
         "/version_num_3"},
        {example_save({{"/version_num_1", "0"}, {"/version_num_2", "100"}}), "/version_num_2"},
        {example_save({{"/version_num_1", "2"}, {"/version_num_2", "-100"}}), "/version_num_2"},
        {example_save({{"/version_num_1", "-1e30"}, {"/version_num_2", "1e30"}}), "/version_num_1"},
        {respelled(this_patch, fmt::format("{},\"version_num_3\":{}", this_patch, next_patch)), ""},
        {respelled(this_patch, fmt::format("\"zz\":{{\"version_num_3\":{}}},{}", next_patch, this_patch)),
         ""},
        {respelled(this_patch, fmt::format("\"zz\":\"\\\"version_num_3\\\":{}\",{}", next_patch, this_patch)),
         ""},
        {example_save({{"/version_num_3", "80.5"}}), "/version_num_3"},
        {example_save({{"/version_num_3", "\"" + next_patch + "\""}}), "/version_num_3"},
    };
    // The largest parts that an earlier version can have.
    World oldest;
    // 0.99.99 comes to 9999, below 10081, and each part is still in range, so it loads.
    EXPECT_EQ(Data::read(
                  example_save({{"/version_num_1", "0"}, {"/version_num_2", "99"}, {"/version_num_3", "99"}}),
                  oldest)
                  .outcome,
              Load_result::Outcome::loaded);
    for (const auto& each : earlier) {
        World world;
        const Load_result result = Data::read(each.json, world);
        EXPECT_NE(result.outcome, Load_result::Outcome::newer) << each.json.substr(0, 120);
        if (!each.named.empty()) {
            EXPECT_EQ(result.damage.where, each.named) << each.json.substr(0, 120);
        }
    }
}

// With milestones 1 and 2 marked as reached, the free units are set from them and not from what
// the save says. Kind 10 is unlocked again despite the edit, while the owned units of kind 1 stay
// at the example's 245.
TEST(Save_upgrades, room_grants_are_recounted_from_the_milestones) {
    const World world =
        saved_by(15, {{"/unlock_event_arr", "[0,1,1]"}, {"/area_stat_arr/10/can_use", "false"}});
    for (const auto& [kind, free_num] : {std::pair{1, 220}, {9, 20}, {10, 10}, {5, 0}})
        EXPECT_EQ(rooms(world, kind).free_num.get(), free_num) << kind;
    EXPECT_TRUE(rooms(world, 10).can_use);
    EXPECT_EQ(rooms(world, 1).num.get(), 245);
}

// Saves up to patch 53 lose their adventurers on loading, so everything that refers to them has to
// go as well: the slots they stood in, the lists of people on each floor and the stock mark on the
// item. Otherwise a cell would stay taken by somebody who is no longer in adv_arr.
TEST(Save_upgrades, cleared_adventurers_leave_their_slots_and_items_behind) {
    const World world = saved_by(53, {{"/dungeon_arr/0/5/1/area_sort", "2"}});
    for (const Place at : places_on(1))
        EXPECT_EQ(world.cell(at).space_arr, all_slots_free);
    EXPECT_THAT(world.floor_people_no_arr, testing::Each(testing::IsEmpty()));
    EXPECT_FALSE(world.equipment.eq_stat_arr[1].adv_stock_yn);
    EXPECT_THAT(world.adv.adv_arr, testing::IsEmpty());
    EXPECT_EQ(world.cell(entrance.above()).area_sort, Room_kind::down_stair);
}

TEST(Save_upgrades, wrapped_experience_starts_again) {
    EXPECT_EQ(first_creature(saved_by(57, {{"/creature_arr/1/expp", "-5"}})).expp, 0);
    // Up to patch 49 experience is multiplied by 100. 30,000,000 becomes 3,000,000,000, which is
    // past the 32-bit limit of 2,147,483,647 and wraps below zero, so it restarts at 0 like the -5
    // above.
    EXPECT_EQ(first_creature(saved_by(49, {{"/creature_arr/1/expp", "30000000"}})).expp, 0);
}

TEST(Save_upgrades, the_first_version_is_filled_out_and_saves_soundly) {
    // An edit with no text removes its value, while null keeps the element in place, so the ones
    // after it do not move.
    std::vector<Edit> edits = {{"/sp_event_arr", "[0,1,1]"},
                               {"/creature_arr/1/dead_time", ""},
                               {"/area_stat_arr/1/free_num", ""},
                               {"/adv_arr/1/know_yn_arr/0", "null"}};
    for (const char* later_key :
         {"/now_bg", "/game_level", "/game_pass_level", "/upgrade_event_arr", "/lv_limit", "/doggy_2_arr",
          "/herb_arr", "/melody_arr", "/star_light_arr", "/rank_yn"})
        edits.push_back({later_key, ""});
    // Each removal at 50 brings the next element down to 50, so repeating it cuts off the tail and
    // leaves 0 to 49. The count must match the array exactly, since removing something that is not
    // there fails the test. The creatures are cut in the same way to 0 to 19.
    edits.insert(edits.end(), room_kind_count - 49, {"/area_stat_arr/50", ""});
    edits.insert(edits.end(), creature_kind_count - 19, {"/creature_base_stat_arr/20", ""});
    const World world = saved_by(0, edits);

    // The cut-off kinds are back: 61 as an untouched default, 50 unlocked but without units, and
    // 53 with 10 units.
    EXPECT_EQ(rooms(world, 61), Stock{});
    EXPECT_EQ(rooms(world, 50), Stock{.can_use = true});
    EXPECT_EQ(rooms(world, 53).num.get(), 10);
    World again;
    // Loading the result again shows that the filled-out world meets the reader's own checks.
    EXPECT_EQ(Data::read(saved_form(world), again).outcome, Load_result::Outcome::loaded);
}

} // namespace
} // namespace quarnel
