#include "model/version.h"
#include "shell/save_notice.h"
#include "shell/string_tables.h"

#include <gmock/gmock.h>
#include <regex>
#include <set>

namespace quarnel {
namespace {

using Event = Save_notice::Event;
using testing::HasSubstr;
using testing::Not;

constexpr const char* tables[] = {"lang/quarnel_en.xml", "lang/quarnel_zh_tw.xml", "lang/quarnel_zh_cn.xml"};

std::multiset<std::string> placeholders_of(const std::string& text) {
    static const std::regex placeholder(R"(\{[^{}]*\})");
    std::multiset<std::string> found;
    for (auto each = std::sregex_iterator(text.begin(), text.end(), placeholder);
         each != std::sregex_iterator(); ++each)
        found.insert(each->str());
    return found;
}

TEST(String_tables, every_text_has_the_same_placeholders_in_every_language) {
    const Texts& english = texts_of(tables[0]);
    for (const char* table : tables) {
        for (const auto& [key, text] : english.table())
            EXPECT_EQ(placeholders_of(texts_of(table).table().at(key)), placeholders_of(text))
                << table << ' ' << key;
    }
}

/// Each notice that the game can give, with each reason that it can name.
std::vector<Save_notice> every_notice() {
    std::vector<Reason> reasons;
    for (const auto& names : {std::span<const std::string_view>(damage_reason_names),
                              std::span<const std::string_view>(packing_damage_names),
                              std::span<const std::string_view>(store_error_names)})
        for (const std::string_view name : names)
            reasons.push_back(
                {.name = name, .where = "/adv_arr/2", .numbers = {7, 0, 5}, .detail = "Input/output error"});

    std::vector<Save_notice> notices;
    for (const Reason& reason : reasons) {
        for (const Event event : {Event::from_backup, Event::new_game, Event::unreadable, Event::unsaved})
            notices.push_back({.event = event,
                               .file = "/saves/quarnel.json.zst",
                               .reason = reason,
                               .kept = {{Store::Copy::current, "/saves/a.damaged-1"},
                                        {Store::Copy::backup, "/saves/b.damaged-1"}}});
    }
    for (const auto trouble : {Save_notice::Trouble::missing, Save_notice::Trouble::empty})
        notices.push_back({.event = Event::from_backup, .trouble = trouble});
    notices.push_back({.event = Event::newer, .file = "/saves/quarnel.json.zst", .version = {2, 0, 0}});
    notices.push_back({.event = Event::in_use_elsewhere});
    return notices;
}

TEST(Save_notice, every_notice_is_said_whole_in_every_language) {
    const std::vector<Save_notice> notices = every_notice();
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        std::set<std::string> said_so_far;
        for (const Save_notice& notice : notices) {
            const std::string text = said(notice, texts_of(table));
            EXPECT_THAT(text, Not(HasSubstr("{"))) << "a placeholder that the notice does not fill";
            EXPECT_TRUE(said_so_far.insert(text).second) << "two notices said alike: " << text;
        }
    }
}

TEST(Save_notice, it_names_what_it_is_about) {
    const Texts& english = texts_of(tables[0]);
    const Save_notice newer{.event = Event::newer, .file = "/saves/quarnel.json.zst", .version = {2, 0, 0}};
    const std::string ours = std::to_string(version_num_1) + "." + std::to_string(version_num_2) + "." +
                             std::to_string(version_num_3);
    EXPECT_THAT(said(newer, english),
                AllOf(HasSubstr("/saves/quarnel.json.zst"), HasSubstr("2.0.0"), HasSubstr(ours)));
    const Save_notice damaged{
        .event = Event::from_backup,
        .reason = reason_of(
            Damage{.reason = Damage_reason::out_of_bounds, .where = "/game_level", .numbers = {7, 1, 6}}),
        .kept = {{Store::Copy::current, "/saves/quarnel.json.zst.damaged-2"}}};
    EXPECT_THAT(said(damaged, english),
                AllOf(HasSubstr("/game_level is 7, outside 1 to 6"),
                      HasSubstr("/saves/quarnel.json.zst.damaged-2"), HasSubstr("backup")));
}

} // namespace
} // namespace quarnel
