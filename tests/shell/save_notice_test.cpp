/*
 * Checks the wording of everything the game tells a player about loading and saving, in its three
 * languages. Helpers build reasons from error codes, damage kinds and store failures, then cross
 * them with events into one large list of notices. Each test turns such notices into text through
 * a language's table and looks at the resulting string: placeholders filled, no two alike, the
 * right words present. Nothing here touches a disk, so the paths are plain strings that only have
 * to turn up in the text.
 */
#include "model/version.h"
#include "shell/save_notice.h"
#include "shell/string_tables.h"

#include <cerrno>
#include <gmock/gmock.h>
#include <regex>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

namespace quarnel {
namespace {

using Event = Save_notice::Event;
using testing::HasSubstr;
using testing::Not;

// English stays first: the tests take tables[0] as the reference and look for English words in it,
// and take tables[1] and tables[2] as the translations.
constexpr const char* tables[] = {"lang/quarnel_en.xml", "lang/quarnel_zh_tw.xml", "lang/quarnel_zh_cn.xml"};

// A multiset keeps repeats but no order, so a translation may move its placeholders but must use
// each one as often as the English does. "{a} of {b}, {a}" gives {a} twice and {b} once.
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

/// The errors that a player's disk and machine give, each with the words that say it in English.
constexpr std::pair<int, std::string_view> common_errors[] = {
    {ENOSPC, "no space left on the disk"},
    {EDQUOT, "disk quota is used up"},
    {EFBIG, "larger than the system allows"},
    {EACCES, "game has no permission"},
    {EPERM, "system does not allow this"},
    {EROFS, "disk that can only be read"},
    {ENOENT, "no such file or folder"},
    {EISDIR, "It is a folder"},
    {ENOTDIR, "path is a file"},
    {EMLINK, "as many links as the system allows"},
    {ELOOP, "round in a circle"},
    {EIO, "disk failed"},
    {ENOMEM, "not enough free memory"},
    {EMFILE, "game has too many files open"},
    {ENFILE, "system has too many files open"},
};
/// One that the system's own words say.
constexpr int rare_error = ESTALE;

// Goes through Store_error, so the reason is made as it would be for a failed system call. The
// path is the same for every number, which leaves the number as the only difference between two
// results.
Reason system_error(int error_number) {
    return reason_of(Store_error("/saves/quarnel.json.zst", Store_error::Cause::system, error_number));
}

/// Each reason that the game can name: every value below 256 of each kind's enum and of the system's errors
/// that has a name, beside a rare error.
std::vector<Reason> every_reason() {
    std::vector<Reason> reasons;
    // A value that stands for no enumerator or no known error gives a reason with an empty name,
    // and is dropped here. This lets the loop try all 256 values without a list that would need
    // care whenever a kind is added.
    const auto named = [&](Reason reason) {
        if (!reason.name.empty())
            reasons.push_back(std::move(reason));
    };
    for (int value = 0; value < 256; ++value) {
        // Three numbers are given whatever the kind of damage, so that a text which uses them has
        // something to fill in.
        named(reason_of(Damage{
            .reason = static_cast<Damage_reason>(value), .where = "/adv_arr/2", .numbers = {7, 0, 5}}));
        named(reason_of(Store::Contents{.state = Store::Contents::State::damaged,
                                        .damage = static_cast<Store::Contents::Damage>(value)}));
        named(reason_of(Store_error("/saves", static_cast<Store_error::Cause>(value))));
        named(system_error(value));
    }
    // Added past the filter, because this error has no name of its own. If it gained one, the loop
    // would add it as well and the check for notices said alike would fail.
    reasons.push_back(system_error(rare_error));
    return reasons;
}

/// Each notice that the game can give, with each reason that it can name.
std::vector<Save_notice> every_notice() {
    std::vector<Save_notice> notices;
    for (const Reason& reason : every_reason()) {
        // These four events carry a reason, so each reason yields four notices. The changed files
        // pair both copies with both outcomes, set aside under a new name or not.
        for (const Event event : {Event::from_backup, Event::new_game, Event::unreadable, Event::unsaved})
            notices.push_back({.event = event,
                               .file = "/saves/quarnel.json.zst",
                               .reason = reason,
                               .changed = {{Store::Copy::current, "/saves/a.damaged-1", true},
                                           {Store::Copy::backup, "/saves/b.damaged-1", true},
                                           {Store::Copy::current, "/saves/quarnel.json.zst"},
                                           {Store::Copy::backup, "/saves/quarnel.backup.json.zst"}}});
    }
    // Here the trouble takes the place of a reason: a missing or empty store has no error to
    // explain.
    for (const auto trouble : {Save_notice::Trouble::missing, Save_notice::Trouble::empty})
        notices.push_back({.event = Event::from_backup, .trouble = trouble});
    notices.push_back({.event = Event::newer, .file = "/saves/quarnel.json.zst", .version = {2, 0, 0}});
    notices.push_back({.event = Event::in_use_elsewhere});
    return notices;
}

// Compares two truths: the table lacks a text exactly when the detail is the system's message for
// the rare error. For ENOSPC both sides are false, for ESTALE both are true.
TEST(Save_notice, every_reason_but_the_rare_error_has_its_text_in_every_language) {
    for (const char* table : tables)
        for (const Reason& reason : every_reason())
            EXPECT_EQ(texts_of(table).text_reason(reason.name).empty(),
                      reason.detail == std::generic_category().message(rare_error))
                << table << ' ' << reason.name;
}

TEST(Save_notice, common_errors_are_said_in_the_language_of_the_texts_and_a_rare_one_in_the_systems_words) {
    const auto failed_save = [](const Reason& reason, const char* table) {
        return said({.event = Event::unsaved, .file = "/saves/quarnel.json.zst", .reason = reason},
                    texts_of(table));
    };
    for (const auto& [error, words] : common_errors)
        EXPECT_THAT(failed_save(system_error(error), tables[0]), HasSubstr(words));
    for (const char* table : {tables[1], tables[2]}) {
        SCOPED_TRACE(table);
        // A new set for each table, so texts are compared only within one language. insert gives
        // false in second for a text already there, which catches two errors translated alike.
        std::set<std::string> said_so_far;
        for (const auto& [error, words] : common_errors) {
            const std::string text = failed_save(system_error(error), table);
            EXPECT_THAT(text, Not(HasSubstr(std::generic_category().message(error))));
            EXPECT_TRUE(said_so_far.insert(text).second) << text;
        }
        EXPECT_THAT(failed_save(system_error(rare_error), table),
                    HasSubstr("/saves/quarnel.json.zst：" + std::generic_category().message(rare_error)));
    }
}

TEST(Save_notice, every_notice_is_said_whole_in_every_language) {
    const std::vector<Save_notice> notices = every_notice();
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        std::set<std::string> said_so_far;
        for (const Save_notice& notice : notices) {
            const std::string text = said(notice, texts_of(table));
            // Any opening brace fails, so the sample paths and details must hold none themselves.
            EXPECT_THAT(text, Not(HasSubstr("{"))) << "a placeholder that the notice does not fill";
            EXPECT_TRUE(said_so_far.insert(text).second) << "two notices said alike: " << text;
        }
    }
}

TEST(Save_notice, memory_that_runs_out_ends_a_start_or_a_game_in_its_own_words) {
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        const Texts& texts = texts_of(table);
        const std::string memory = said(system_error(ENOMEM), texts);
        const std::string at_the_start = said_out_of_memory(false, texts);
        const std::string in_play = said_out_of_memory(true, texts);
        // AllOf has no using declaration; it is found through its arguments, whose types belong to
        // gmock's namespace.
        EXPECT_THAT(at_the_start, AllOf(HasSubstr(memory), Not(HasSubstr("{"))));
        EXPECT_THAT(in_play, AllOf(HasSubstr(memory), Not(HasSubstr("{"))));
        EXPECT_NE(at_the_start, in_play);
        EXPECT_EQ(at_the_start, said(Load_fault{.refusal = ENOMEM}, texts));
    }
}

TEST(Save_notice, it_names_what_it_is_about) {
    const Texts& english = texts_of(tables[0]);
    const Save_notice newer{.event = Event::newer, .file = "/saves/quarnel.json.zst", .version = {2, 0, 0}};
    // Built from the constants, so the test still holds when the version number is raised.
    const std::string ours = std::to_string(version_num_1) + "." + std::to_string(version_num_2) + "." +
                             std::to_string(version_num_3);
    EXPECT_THAT(said(newer, english),
                AllOf(HasSubstr("/saves/quarnel.json.zst"), HasSubstr("2.0.0"), HasSubstr(ours)));
    // The numbers are the value found, then the lowest and highest allowed: {7, 1, 6} reads "7,
    // outside 1 to 6".
    const Save_notice damaged{
        .event = Event::from_backup,
        .reason = reason_of(
            Damage{.reason = Damage_reason::out_of_bounds, .where = "/game_level", .numbers = {7, 1, 6}}),
        .changed = {{Store::Copy::current, "/saves/quarnel.json.zst.damaged-2", true}}};
    EXPECT_THAT(said(damaged, english),
                AllOf(HasSubstr("/game_level is 7, outside 1 to 6"),
                      HasSubstr("/saves/quarnel.json.zst.damaged-2"), HasSubstr("backup")));
    // A start that ran out of memory may have written or set files aside first.
    Save_notice unreadable{
        .event = Event::unreadable, .file = "/saves/quarnel.json.zst", .reason = system_error(ENOMEM)};
    EXPECT_THAT(said(unreadable, english), HasSubstr(english.text_save_untouched));
    // With changes listed, the sentence that the save is untouched must go. The entry marked true
    // is told as kept under its new name, the unmarked current copy as now holding the backup's
    // game.
    unreadable.changed = {{Store::Copy::backup, "/saves/quarnel.backup.json.zst.damaged-1", true},
                          {Store::Copy::current, "/saves/quarnel.json.zst"}};
    EXPECT_THAT(said(unreadable, english),
                AllOf(HasSubstr("kept as /saves/quarnel.backup.json.zst.damaged-1"),
                      HasSubstr("/saves/quarnel.json.zst now holds the game from its backup"),
                      Not(HasSubstr(english.text_save_untouched))));
}

} // namespace
} // namespace quarnel
