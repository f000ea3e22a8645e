#include "model/example_save.h"

#include "model/saved_fields.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <rapidjson/writer.h>

namespace quarnel {
namespace {

using Outcome = Load_result::Outcome;

/// A list of `count` copies of an entry after a placeholder, if it has one.
std::string list_of(std::size_t count, std::string_view entry = "0", std::string_view placeholder = "") {
    std::string list = "[" + std::string(placeholder);
    for (std::size_t each = 0; each < count; ++each) {
        if (list.size() > 1)
            list += ',';
        list += entry;
    }
    return list + "]";
}

/// The text of a floor of an adventurer's map, with nothing entered.
std::string unmapped_floor() {
    return list_of(dungeon_width, list_of(dungeon_height, "false", "null"), "null");
}

/// The text with the fields of every record, the whole save's among them, in the reverse order.
std::string with_fields_reversed(const std::string& json) {
    rapidjson::Document save;
    save.Parse(json.c_str());
    const auto reverse = [&](const auto& self, rapidjson::Value& value) -> void {
        if (value.IsArray())
            for (rapidjson::Value& entry : value.GetArray())
                self(self, entry);
        if (!value.IsObject())
            return;
        rapidjson::Value reversed(rapidjson::kObjectType);
        for (rapidjson::SizeType left = value.MemberCount(); left > 0; --left) {
            rapidjson::Value::Member& member = value.MemberBegin()[left - 1];
            self(self, member.value);
            reversed.AddMember(member.name, member.value, save.GetAllocator());
        }
        value = reversed;
    };
    reverse(reverse, save);
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    save.Accept(writer);
    return text.GetString();
}

/// What a world is after a save and a load, bar the fields that say where it came from.
World reloaded(const World& world, const std::vector<Reward>& waiting = {}) {
    World loaded;
    const Load_result result = Data::read(saved_form(world, waiting), loaded);
    EXPECT_EQ(result.outcome, Outcome::loaded) << result.damage;
    loaded.last_version_num_3 = world.last_version_num_3;
    return loaded;
}

TEST(Data, the_example_saves_back_byte_for_byte) {
    World world = example_world();
    world.which_lang = Language::english;
    EXPECT_TRUE(saved_form(world) == example_save());
}

TEST(Data, a_new_game_with_every_kind_of_device_and_doggy_round_trips) {
    World world;
    world.add_floor();
    for (const Device_kind kind : device_kinds)
        world.devices[kind].push_back(
            {.at = {2, 1, 4}, .running_time = number_of(kind), .running_yn = false});
    for (const Doggy_kind kind : doggy_kinds)
        for (int order = 1; order <= doggies_per_kennel; ++order)
            world.doggies[kind].push_back(new_doggy(kind, {2, 3, 5}, order));
    EXPECT_EQ(reloaded(world), world);
}

TEST(Data, long_lists_of_numbers_and_of_records_round_trip) {
    // About the length at which a list's entries move to a block of their own, and far past it.
    for (const int length : {1023, 1024, 1025, 7000}) {
        World world = example_world();
        std::vector<Place>& route = world.adv.adv_arr.at(0).route;
        route.clear();
        std::vector<qn_creature>& creatures = world.creature.creature_arr;
        const qn_creature owned = creatures.at(0);
        for (int step = 0; step < length; ++step) {
            route.push_back({step % (world.dungeon.max_floor + 1), 1 + step % dungeon_width,
                             1 + step / dungeon_width % dungeon_height});
            creatures.push_back(owned);
            creatures.back().running_time = step;
        }
        EXPECT_EQ(reloaded(world), world) << length;
    }
}

TEST(Data, the_fields_of_a_record_may_come_in_any_order) {
    const std::string reversed = with_fields_reversed(example_save());
    ASSERT_NE(reversed, example_save());
    World world;
    const Load_result result = Data::read(reversed, world);
    EXPECT_EQ(result.outcome, Outcome::loaded) << result.damage;
    EXPECT_EQ(world, example_world());
}

TEST(Data, a_reused_buffer_keeps_nothing_of_a_longer_save) {
    std::string json = saved_form(example_world());
    Data::write(World{}, {}, json);
    EXPECT_TRUE(json == saved_form(World{}));
}

TEST(Data, any_name_comes_back_as_sound_text) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"\"\\\n\0 地下城 🦇,"s, "\"\\\n\0 地下城 🦇,"s},
        {"a\xFF"
         "b\xE5\x9C",
         "a\uFFFDb\uFFFD\uFFFD"},
        // An overlong form, a surrogate and what lies beyond U+10FFFF are no characters, byte by byte.
        {"\xC0\x80|\xE0\x9F\xBF|\xED\xA0\x80|\xF4\x90\x80\x80|\xF0\x9F\xA6",
         "\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x8F\xBF\xBF\xEF\xBF\xBF\xDF\xBF", "\U0010FFFF\uFFFF\u07FF"},
        // Whole, however long.
        {std::string(41, 'x'), std::string(41, 'x')},
        {list_of(5000, "城").substr(1), list_of(5000, "城").substr(1)},
    };
    for (const auto& [name, expected] : cases) {
        World world;
        world.text_dungeon_name = name;
        EXPECT_EQ(reloaded(world).text_dungeon_name, expected);
    }
}

TEST(Data, what_a_name_holds_escaped_is_escaped_wherever_it_stands) {
    // A name is looked through 64 bytes at a time: about the edges of the blocks, and blocks of nothing else.
    std::vector<std::string> names{std::string(200, '"'), std::string(129, '\\'), "\"\\\n"};
    for (const std::size_t length : {63, 64, 65, 128, 129})
        for (const std::size_t place : {std::size_t{0}, std::size_t{1}, std::size_t{62}, std::size_t{63},
                                        std::size_t{64}, std::size_t{65}, length - 1})
            for (const char escaped : {'"', '\\', '\x01', '\x1F', '\0'}) {
                std::string name(length, '~');
                if (place < length) {
                    name[place] = escaped;
                    names.push_back(name);
                }
            }
    for (const std::string& name : names) {
        World world;
        world.text_dungeon_name = name;
        EXPECT_TRUE(reloaded(world).text_dungeon_name == name) << name;
    }
}

/// The parse passes over the text of a list of things that come and go with a glance, which no bracket,
/// comma or quote within a name may mislead.
TEST(Data, what_a_name_holds_does_not_end_the_list_that_it_stands_in) {
    for (const std::string& name : {std::string("]"), std::string("}],[{"), std::string("\"\\\""),
                                    std::string("\\\"]"), std::string(20, '['), std::string(",,")}) {
        World world = example_world();
        world.creature.creature_arr.at(0).namee = name;
        world.adv.adv_arr.at(0).namee = name;
        EXPECT_EQ(reloaded(world), world) << name;
    }
}

TEST(Data, waiting_rewards_are_saved_as_if_credited) {
    World world;
    world.soul_num.set(resource_cap - 1);
    const World loaded =
        reloaded(world, {{Resource::bone, 20000}, {Resource::bone, 5}, {Resource::soul, 50}});
    EXPECT_EQ(loaded.bone_num.get(), 27005);
    EXPECT_EQ(loaded.soul_num.get(), resource_cap);
    EXPECT_EQ(loaded.resentment_num, world.resentment_num);
}

TEST(Data, the_language_is_reported_and_not_loaded) {
    const std::pair<const char*, std::optional<Language>> cases[] = {{"2", Language::simplified_chinese},
                                                                     {"4", Language::none},
                                                                     {"-1", Language::none},
                                                                     {"\"en\"", Language::none},
                                                                     {"[]", Language::none},
                                                                     {"{}", Language::none},
                                                                     {"", std::nullopt}};
    for (const auto& [stored, expected] : cases) {
        World world;
        world.which_lang = Language::english;
        const Load_result result = Data::read(example_save({{"/which_lang", stored}}), world);
        EXPECT_EQ(result.outcome, Outcome::loaded);
        EXPECT_EQ(result.which_lang, expected) << stored;
        EXPECT_EQ(world.which_lang, Language::english);
    }
}

TEST(Data, odd_but_legal_states_load_and_save_back) {
    const std::vector<Edit> cases[] = {
        {{"/adv_arr/1/hp", "-7"}, {"/adv_arr/1/stat", "2"}, {"/adv_arr/1/eq", "1"}},
        {{"/doggy_arr/1/hp", "-3"}, {"/doggy_arr/1/live_yn", "false"}},
        {{"/creature_arr/1/hp", "9000"}},
        {{"/trap_arr/1/running_time", "500"}, {"/creature_arr/1/running_time", "999999"}},
        {{"/sp_event_arr/16", "2"}},
        // A map reaches a floor below the deepest.
        {{"/adv_arr/1/know_yn_arr", list_of(4, unmapped_floor())}},
    };
    for (const auto& edits : cases) {
        World world = example_world(edits);
        world.which_lang = Language::english;
        EXPECT_TRUE(saved_form(world) == example_save(edits)) << edits[0].where;
    }
}

TEST(Data, a_list_of_numbers_reads_as_the_load_reads_a_number_and_a_placeholder) {
    const World example = example_world();
    // Entry 1 of each is 5, 21 and 1.
    const std::vector<Edit> cases[] = {
        {{"/adv_arr/1/route_x/1", "5.0"}, {"/floor_people_no_arr/1/1", "2.1e1"}},
        {{"/adv_arr/1/route_x/0", "\"any\""}, {"/sp_event_arr/0", "null"}, {"/unlock_event_arr/0", "1.5"}},
        {{"/floor_people_no_arr/1/0", "true"}, {"/adv_arr/1/route_y/0", "-4294967296"}},
    };
    for (const auto& edits : cases)
        EXPECT_TRUE(example_world(edits) == example) << edits[0].where;
}

/// The digits that follow a comma are read at once, and anything else as the parser reads it.
TEST(Data, each_number_of_a_list_reads_as_the_parser_reads_it) {
    const struct {
        std::string_view entry_2;
        std::optional<int> loaded;
        Damage damage = {};
    } cases[] = {
        {"2", 2},
        {"1e0", 1},
        {"123456789", {}, {Damage_reason::out_of_bounds, "/sp_event_arr/2", {123456789, 0, 2}}},
        {"999999999", {}, {Damage_reason::out_of_bounds, "/sp_event_arr/2", {999999999, 0, 2}}},
        {"1000000000", {}, {Damage_reason::out_of_bounds, "/sp_event_arr/2", {1000000000, 0, 2}}},
        {"2147483648", {}, {Damage_reason::not_an_integer, "/sp_event_arr/2"}},
        {"-1", {}, {Damage_reason::out_of_bounds, "/sp_event_arr/2", {-1, 0, 2}}},
        {"1.5", {}, {Damage_reason::not_an_integer, "/sp_event_arr/2"}},
        {"01", {}, {Damage_reason::not_json}},
    };
    const std::string save = example_save();
    const std::string list = example_value("/sp_event_arr");
    for (const auto& each : cases) {
        std::string text = "[0,0," + std::string(each.entry_2) + list.substr(list.find(',', 5));
        ASSERT_EQ(std::ranges::count(text, ','), std::ranges::count(list, ',')) << each.entry_2;
        std::string json = save;
        json.replace(save.find(list), list.size(), text);
        World world;
        const Load_result result = Data::read(json, world);
        if (each.loaded) {
            EXPECT_EQ(result.outcome, Outcome::loaded) << each.entry_2 << " " << result.damage;
            EXPECT_EQ(world.sp_event_arr[2], *each.loaded) << each.entry_2;
            continue;
        }
        EXPECT_EQ(result.damage.reason, each.damage.reason) << each.entry_2;
        EXPECT_EQ(result.damage.where, each.damage.where) << each.entry_2;
        if (each.damage.reason != Damage_reason::not_json) {
            EXPECT_EQ(result.damage.numbers, each.damage.numbers) << each.entry_2;
        }
    }
}

TEST(Data, a_game_loaded_over_the_new_game_defaults_is_taken_up_as_if_read_over_the_title) {
    // The title's world has the catalogues named in the player's language, and the language itself.
    Catalogue_names names;
    const auto name = [](auto& each, std::string_view prefix) {
        int kind = 0;
        for (std::string& named : each)
            named = fmt::format("{} {}", prefix, kind++);
    };
    name(names.room_name, "room");
    name(names.room_dsc, "about the room");
    name(names.creature_name, "creature");
    name(names.eq_name, "item");
    name(names.adv_name, "class");
    for (auto& tier : names.other_dungeon_name)
        name(tier, "rival");
    World title;
    title.init_vars(names, false);
    title.which_lang = Language::simplified_chinese;
    // Older saves keep the new-game defaults where their keys are newer than they.
    for (const int patch : {version_num_3, 57, 36, 16, 1}) {
        const std::string json = example_save({{"/version_num_3", std::to_string(patch)}});
        World read_over_the_title = title;
        ASSERT_EQ(Data::read(json, read_over_the_title).outcome, Outcome::loaded) << patch;
        World loaded;
        ASSERT_EQ(Data::read(json, loaded).outcome, Outcome::loaded) << patch;
        World world = title;
        Data::take_up(std::move(loaded), world);
        EXPECT_TRUE(world == read_over_the_title) << patch;
    }
}

TEST(Data, a_quantity_too_great_to_add_to_is_capped) {
    EXPECT_EQ(example_world({{"/adv_kills", "2147483647"}}).adv_kills, 1'000'000'000);
}

TEST(Data, damage_is_named_and_changes_nothing) {
    // Whole records, each out of its bounds in its first field, which the load reads only in a list that is
    // not too long.
    const std::string adventurer = example_value("/adv_arr/1", {{"/adv_arr/1/idd", "0"}});
    const std::string trap = example_value("/trap_arr/1", {{"/trap_arr/1/lv", "0"}});
    const std::string doggy = example_value("/doggy_arr/1", {{"/doggy_arr/1/atk", "0"}});
    const struct {
        Edit edit;
        std::string named = edit.where;
        std::optional<Damage_reason> reason;
    } cases[] = {
        // Missing, or of the wrong type.
        {{"/trap_arr", ""}},
        {{"/show_hint_yn", ""}},
        {{"/creature_arr/1/lv", ""}},
        {{"/version_num_1", "\"1\""}},
        {{"/text_dungeon_name", "null"}},
        {{"/rank_yn", "0"}},
        {{"/bone_num", "1.5"}},
        {{"/soul_num", "4294967296"}},
        {{"/adv_arr", "{}"}},
        {{"/adv_arr/2", "0"}},
        // An entry of a list of numbers, which the parse packs, is damaged as any other number.
        {{"/adv_arr/1/route_x/2", "1.5"}, "/adv_arr/1/route_x/2", Damage_reason::not_an_integer},
        {{"/adv_arr/1/route_floor/1", "4294967296"},
         "/adv_arr/1/route_floor/1",
         Damage_reason::not_an_integer},
        {{"/adv_arr/1/route_y/1", "2147483648"}, "/adv_arr/1/route_y/1", Damage_reason::not_an_integer},
        {{"/sp_event_arr/3", "null"}, "/sp_event_arr/3", Damage_reason::not_an_integer},
        {{"/unlock_event_arr/2", "true"}, "/unlock_event_arr/2", Damage_reason::not_an_integer},
        {{"/floor_people_no_arr/1/1", "\"21\""}, "/floor_people_no_arr/1/1", Damage_reason::not_an_integer},
        {{"/sp_event_arr/2", "3"}, "/sp_event_arr/2", Damage_reason::out_of_bounds},
        // Lists of the wrong length.
        {{"/herb_arr", "[]"}},
        {{"/trap_arr/0", ""}, "/trap_arr"},
        {{"/area_stat_arr/61", ""}, "/area_stat_arr"},
        {{"/sp_event_arr/21", "0"}, "/sp_event_arr"},
        {{"/dungeon_arr/2", ""}, "/floor_people_no_arr"},
        {{"/dungeon_arr/1/5/5", ""}, "/dungeon_arr/1/5"},
        {{"/adv_arr/1/route_x/1", ""}, "/adv_arr/1/route_x"},
        {{"/adv_arr/1/know_yn_arr/1/2", "[null]"}},
        {{"/floor_people_no_arr/2", ""}, "/floor_people_no_arr"},
        {{"/doggy_arr/30", ""}, "/doggy_arr"},
        // Indexes.
        {{"/game_level", "7"}},
        {{"/game_pass_level", "1"}},
        {{"/now_floor", "3"}},
        {{"/dungeon_arr/1/1/1/area_sort", "62"}},
        {{"/dungeon_arr/1/1/1/eq", "31"}},
        {{"/adv_arr/1/pro", "0"}},
        {{"/adv_arr/1/at_order", "11"}},
        {{"/adv_arr/1/at_x", "0"}, "/adv_arr"},
        {{"/adv_arr/1/route_floor/2", "3"}, "/adv_arr"},
        {{"/adv_arr/1/idd", "99"}, "/floor_people_no_arr"},
        {{"/creature_arr/1/pic", "29"}},
        {{"/creature_arr/1/syn_target", "0"}, "/creature_arr"},
        {{"/creature_arr/2/at_floor", "3"}, "/creature_arr"},
        {{"/trap_arr/1/at_floor", "3"}, ""},
        {{"/doggy_arr/2/at_y", "2"}, "/doggy_arr"},
        {{"/eq_stat_arr/2/at_floor", "1"}, "/eq_stat_arr"},
        // Divisors, and what would drive one to 0.
        {{"/adv_arr/1/max_hp", "0"}},
        {{"/adv_arr/1/hp", "40"}, "/adv_arr"},
        {{"/creature_arr/1/atk", "0"}},
        {{"/creature_arr/1/add_hp", "-100"}},
        {{"/doggy_arr/1/def", "1"}, "/doggy_arr"},
        {{"/dungeon_arr/1/1/2/destroy_yn", "true"}, "/dungeon_arr"},
        {{"/lv_limit", "0"}},
        // More than the saved floors can hold: the example has two below the surface. A list is refused
        // before its entries are read.
        {{"/floor_people_no_arr", list_of(4, "[0]")},
         "/floor_people_no_arr",
         Damage_reason::too_many_entries},
        {{"/floor_people_no_arr/1", list_of(slots_per_cell * 25 + 1, "1", "0")}},
        {{"/adv_arr", list_of(slots_per_cell * 25 * 3 + 1, adventurer, "0")}},
        {{"/adv_arr/1/know_yn_arr", list_of(5, unmapped_floor())}},
        {{"/trap_arr", list_of(2 * 25 * 2 + 1, trap, "0")}},
        {{"/doggy_2_arr", list_of(doggies_per_kennel * 25 * 2 + 1, doggy, "0")}},
        // No longer than that, the entries are read.
        {{"/floor_people_no_arr", list_of(3, "[0]")},
         "/floor_people_no_arr",
         Damage_reason::floor_lists_disagree},
        {{"/floor_people_no_arr/1", list_of(slots_per_cell * 25, "1", "0")}, "/floor_people_no_arr"},
        {{"/adv_arr", list_of(slots_per_cell * 25 * 3, adventurer, "0")}, "/adv_arr/1/idd"},
        {{"/trap_arr", list_of(2 * 25 * 2, trap, "0")}, "/trap_arr/1/lv"},
        {{"/doggy_2_arr", list_of(doggies_per_kennel * 25 * 2, doggy, "0")}, "/doggy_2_arr/1/atk"},
        // Of a shape that no save has: refused at the first such value.
        {{"/dungeon_arr", list_of(1000)}, "/dungeon_arr/0"},
        {{"/adv_arr", list_of(100, "0", "0")}, "/adv_arr/1"},
        {{"/adv_arr/0", "[]"}, "/adv_arr"},
        {{"/adv_arr/1/route_x", "{}"}},
        {{"/text_dungeon_name", "[]"}},
        {{"/adv_arr/1/know_yn_arr/0/1/1", "[]"}},
    };
    const World new_game;
    for (const auto& each : cases) {
        World world = new_game;
        const Load_result result = Data::read(example_save({each.edit}), world);
        EXPECT_EQ(result.outcome, Outcome::damaged) << each.edit.where;
        EXPECT_EQ(result.damage.where, each.named) << each.edit.where;
        if (each.reason) {
            EXPECT_EQ(result.damage.reason, *each.reason) << each.edit.where;
        }
        EXPECT_TRUE(world == new_game) << each.edit.where;
    }
}

/// What the load would refuse of a record or a list from its shape alone is refused where it ends, ahead of
/// anything that comes after it: so that millions of empty records cost nothing.
TEST(Data, a_record_or_list_that_the_load_refuses_by_its_shape_is_refused_where_it_ends) {
    const std::string cell = example_value("/dungeon_arr/2/5/1");
    const struct {
        Edit edit;
        std::string named;
        Damage_reason reason;
        std::vector<std::int64_t> numbers = {};
        std::string_view version = "81";
    } cases[] = {
        {{"/creature_arr/1", "{}"}, "/creature_arr/1/star", Damage_reason::missing},
        {{"/adv_arr/1/eq", ""}, "/adv_arr/1/eq", Damage_reason::missing},
        {{"/adv_arr", list_of(1'000'000, "{}", "0")}, "/adv_arr/1/idd", Damage_reason::missing},
        {{"/dungeon_arr/1", "[]"}, "/dungeon_arr/1", Damage_reason::wrong_length, {0, 6}},
        {{"/dungeon_arr/2/5", list_of(7, cell)}, "/dungeon_arr/2/5", Damage_reason::wrong_length, {7, 6}},
        {{"/dungeon_arr/1/2/3/space_arr", "[]"}, "/dungeon_arr/1/2/3/space_arr", Damage_reason::lost_entry_0},
        {{"/sp_event_arr", list_of(19, "0", "0")}, "/sp_event_arr", Damage_reason::wrong_length, {19, 20}},
        // An older save may lack a field, which is read as a blank; or hold fewer of a catalogue's rows.
        {{"/creature_arr/1", "{}"}, "/creature_arr/1/star", Damage_reason::out_of_bounds, {0, 1, 5}, "60"},
        {{"/adv_arr/1/route_x", ""}, "/adv_arr/1/route_x", Damage_reason::not_a_list, {}, "60"},
        {{"/sp_event_arr", list_of(21, "0", "0")},
         "/sp_event_arr",
         Damage_reason::wrong_length,
         {21, 20},
         "60"},
    };
    for (const auto& each : cases) {
        // And after it a list where a number belongs, which the parse would refuse first if it left the
        // record or the list to the load.
        const std::vector<Edit> edits{
            each.edit, {"/vocontrol_sound", "[]"}, {"/version_num_3", std::string(each.version)}};
        World world;
        const Load_result result = Data::read(example_save(edits), world);
        EXPECT_EQ(result.outcome, Outcome::damaged) << each.edit.where;
        EXPECT_EQ(result.damage.where, each.named) << each.edit.where;
        EXPECT_EQ(result.damage.reason, each.reason) << each.edit.where;
        std::array<std::int64_t, 3> numbers{};
        std::ranges::copy(each.numbers, numbers.begin());
        EXPECT_EQ(result.damage.numbers, numbers) << each.edit.where;
    }
    // What an older save may lack or hold fewer of loads.
    const std::vector<Edit> older[] = {
        {{"/creature_arr/1/namee", ""}, {"/adv_arr/1/random_move", ""}},
        {{"/sp_event_arr", list_of(19, "0", "0")}, {"/area_stat_arr/61", ""}},
    };
    for (const auto& edits : older) {
        std::vector<Edit> with_version = edits;
        with_version.push_back({"/version_num_3", "60"});
        World world;
        EXPECT_EQ(Data::read(example_save(with_version), world).outcome, Outcome::loaded) << edits[0].where;
    }
}

TEST(Data, what_the_load_does_not_read_is_skipped_if_a_save_could_hold_it) {
    // A cell's places lie six deep: in the whole, the floors, their columns, the cells and the places. Up to
    // 1.0.53 the adventurers were saved, and are not read.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const struct {
        Edit edit;
        bool loads;
        std::string_view version = R"(81)";
    } cases[] = {
        {{"/zz", "5"}, true},
        {{"/zz", "\"a text\""}, true},
        {{"/adv_arr/1/zz", "null"}, true},
        {{"/zz", "[]"}, false},
        {{"/adv_arr/1/zz", "{}"}, false},
        {{"/adv_arr/1/zz", nested(3)}, true, "53"},
        {{"/adv_arr/1/zz", nested(4)}, false, "53"},
        {{"/adv_arr/1/know_yn_arr/0", "null"}, true, "53"},
    };
    for (const auto& [edit, loads, patch] : cases) {
        World world;
        const Load_result result =
            Data::read(example_save({edit, {"/version_num_3", std::string(patch)}}), world);
        EXPECT_EQ(result.outcome, loads ? Outcome::loaded : Outcome::damaged)
            << edit.where << " " << edit.json;
        if (!loads) {
            EXPECT_EQ(result.damage.reason, Damage_reason::nested_too_deeply) << edit.where;
        }
    }
}

/// Only the first of a key counts, as the reader takes it: one given again is skipped as far as a save nests,
/// whatever it holds.
TEST(Data, a_key_given_again_is_skipped) {
    const struct {
        std::string_view first;
        std::string_view again; ///< given right after the first
        std::vector<Edit> edits = {};
        std::optional<std::string> named = {}; ///< of the damage, if the save is damaged
        Damage_reason reason = Damage_reason::nested_too_deeply;
    } cases[] = {
        {R"("max_floor":2,)", R"("max_floor":[[1]],)"},
        {R"("hp":22,)", R"("hp":{"hp":[7]},"hp":-7,)"},
        {R"("hp":22,)", R"("hp":[[[0]]],)"},
        {R"("hp":22,)", R"("hp":[[[[0]]]],)", {}, ""},
        {R"("max_floor":2,)",
         R"("max_floor":[[1]],)",
         {{"/floor_people_no_arr", "{}"}},
         "/floor_people_no_arr",
         Damage_reason::not_a_list},
    };
    for (const auto& each : cases) {
        std::string json = example_save(each.edits);
        ASSERT_NE(json.find(each.first), std::string::npos) << each.first;
        json.insert(json.find(each.first) + each.first.size(), each.again);
        World world;
        const Load_result result = Data::read(json, world);
        if (!each.named) {
            EXPECT_EQ(result.outcome, Outcome::loaded) << each.again << " " << result.damage;
            EXPECT_TRUE(world == example_world()) << each.again;
            continue;
        }
        EXPECT_EQ(result.outcome, Outcome::damaged) << each.again;
        EXPECT_EQ(result.damage.where, *each.named) << each.again;
        EXPECT_EQ(result.damage.reason, each.reason) << each.again;
    }
    // However deep it nests, the parser goes no deeper than a save.
    std::string deep = example_save();
    const std::string_view hp = R"("hp":22,)";
    const std::size_t depth = 10'000'000;
    deep.insert(deep.find(hp) + hp.size(), R"("hp":)" + std::string(depth, '[') + ",");
    World world;
    EXPECT_EQ(Data::read(deep, world).damage.reason, Damage_reason::nested_too_deeply);
}

TEST(Data, a_text_with_a_version_that_is_no_json_object_is_damage) {
    World world;
    const std::string heading = R"({"version_num_1":1,"version_num_2":0,"version_num_3":81)";
    // A list of things that come and go, cut short or with no end.
    const std::string save = example_save();
    const std::string creatures = example_value("/creature_arr");
    std::string unended = save;
    unended.replace(save.find(creatures), creatures.size(), creatures.substr(0, creatures.size() - 1));
    for (const std::string& text : {save.substr(0, 5000), save + "}", heading, heading + "} [1]",
                                    save.substr(0, save.find(creatures) + 40), unended})
        EXPECT_EQ(Data::read(text, world).outcome, Outcome::damaged) << text.substr(0, 80);
}

/// A stray quote or bracket within a list that the parse passes over, which a glance at the list takes for
/// its end or for a string, is told at the byte where a parse of the whole text goes wrong.
TEST(Data, a_stray_byte_within_a_list_is_told_where_it_stands) {
    const std::string save = example_save();
    const auto after = [&](std::string_view list, std::string_view text) {
        return save.find(text, save.find(list)) + text.size();
    };
    const std::pair<std::size_t, std::string_view> cases[] = {
        {after("\"creature_arr\"", "\"namee\":\"") + 1, "\""},
        {after("\"adv_arr\"", "\"namee\":\"") + 1, "\""},
        {after("\"adv_arr\"", "\"idd\":") + 1, "]]"},
        {after("\"trap_arr\"", "\"running_time\":"), "]"},
    };
    for (const auto& [at, stray] : cases) {
        std::string json = save;
        json.insert(at, stray);
        rapidjson::Document whole;
        whole.Parse(json.c_str());
        ASSERT_TRUE(whole.HasParseError()) << at;
        World world;
        const Load_result result = Data::read(json, world);
        EXPECT_EQ(result.damage.reason, Damage_reason::not_json) << at << " " << result.damage;
        EXPECT_EQ(result.damage.numbers[0], static_cast<std::int64_t>(whole.GetErrorOffset())) << at;
    }
}

/// The version is looked for first: without it nothing else is judged.
TEST(Data, a_text_without_a_version_holds_no_game_whatever_else_it_holds) {
    const std::pair<std::string, std::optional<Language>> cases[] = {
        {R"({"which_lang":1,"dungeon_arr":5})", Language::traditional_chinese},
        {R"({"which_lang":2,"version_num_2":0,"version_num_3":81,"zz":[}{]})", Language::simplified_chinese},
        {R"({"which_lang":3,"zz":{"version_num_1":1}})", Language::english},
        {"[1]", std::nullopt},
        {std::string(1'000'000, '['), std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, which_lang] : cases) {
        World world;
        const Load_result result = Data::read(text, world);
        EXPECT_EQ(result.outcome, Outcome::no_game) << text.substr(0, 80);
        EXPECT_EQ(result.which_lang, which_lang) << text.substr(0, 80);
        EXPECT_TRUE(world == World{});
    }
}

} // namespace
} // namespace quarnel
