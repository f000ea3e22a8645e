/*
 * Holds the texts of one language in a table and hands out references and pointers into it. While
 * a Texts is built, its members call single, numbered and named, which enter their keys with empty
 * texts. A later fill writes the language's texts into those same strings, so each holder sees the
 * new language without asking again. This works because a map's elements stay where they are when
 * others are added; erasing an entry would leave members dangling.
 */
#include "shell/texts.h"

#include <fmt/core.h>

#include <cctype>

namespace quarnel {

const std::string& Numbered_texts::operator[](int number) const {
    // Static, so that the reference returned for an unknown number outlives the call.
    static const std::string none;
    const auto found = texts_.find(number);
    return found == texts_.end() ? none : *found->second;
}

void Texts::fill(const String_table& language) {
    // Keys already present are overwritten or emptied, so no text of the former language lingers.
    // The insert afterwards adds just the keys still absent and leaves these texts alone.
    for (auto& [key, text] : table_) {
        const auto found = language.find(key);
        text = found == language.end() ? "" : found->second;
    }
    // The reasons' texts, which no member names. The members' references stay good, as a map's do.
    table_.insert(language.begin(), language.end());
}

namespace {

// Makes the table's key from a member's short name: "hint_lock" becomes "IDS_TEXT_HINT_LOCK".
std::string key_of(std::string_view name) {
    std::string key = "IDS_TEXT_";
    // Unsigned, since std::toupper is undefined for a negative value other than EOF, which a plain
    // char may hold.
    for (const unsigned char letter : name)
        key += static_cast<char>(std::toupper(letter));
    return key;
}

} // namespace

const std::string& Texts::text_reason(std::string_view name) const {
    static const std::string none;
    // Looks the key up without entering it, unlike single, so that asking for an unknown reason
    // leaves the table unchanged.
    const auto found = table_.find(key_of(name));
    return found == table_.end() ? none : found->second;
}

const std::string& Texts::single(std::string_view name) {
    // Enters an empty text if the key is new, and otherwise returns the one there. Lists that name
    // the same key, as text_effect and text_adv_effect do with "effect_atk", thus share one
    // string.
    return table_[key_of(name)];
}

Numbered_texts Texts::numbered(std::string_view pattern, int count) {
    return numbered(pattern, {Range{1, count}});
}

// Each text keeps its own number, gaps included. The ranges {1, 8} and {17, 19} fill 1 to 8 and 17
// to 19: the size is then 11, yet 11 itself has no text. So size() is no upper bound for the
// numbers of such a list.
Numbered_texts Texts::numbered(std::string_view pattern, std::initializer_list<Range> ranges) {
    Numbered_texts list;
    for (const Range range : ranges)
        for (int number = range.first; number <= range.last; ++number)
            list.texts_[number] = &single(fmt::format(fmt::runtime(pattern), number));
    return list;
}

Numbered_texts Texts::named(std::string_view pattern, std::initializer_list<std::string_view> names) {
    Numbered_texts list;
    // Numbers follow the order of the names, from 1: in text_shop_dsc "speed_up" is 1 and
    // "resource" is 2.
    for (const std::string_view name : names)
        list.texts_.emplace(list.size() + 1, &single(fmt::format(fmt::runtime(pattern), name)));
    return list;
}

// text_hint looks a hint up by its enum value, so this order must match that of Hint. A name put
// in or taken out in the middle shifts the number of every one after it.
Numbered_texts Texts::hint_texts() {
    return named("hint_{}", {"need_more_resource",
                             "have_no_eq_now",
                             "click_area",
                             "click_setup",
                             "adv_drop_item",
                             "lack_room",
                             "lock",
                             "new_room_unlock",
                             "choose_a_eq",
                             "creature_synthesis",
                             "set_promotion",
                             "limit_floor",
                             "enter_room",
                             "only_one_exit",
                             "upper_room_block",
                             "lower_room_block",
                             "eq_stolen",
                             "switch_data_on",
                             "only_room",
                             "lack_creature",
                             "unlock_creature",
                             "need_creature_space",
                             "limit_creature_up",
                             "limit_floor_up",
                             "get_dragon_egg",
                             "get_dark_shadow",
                             "have_no_acc_time",
                             "get_acc_time_2_m",
                             "dungeon_upgrade",
                             "effect_readme",
                             "choose_a_creature",
                             "adv_sati",
                             "resource",
                             "del_creature",
                             "creature_dead",
                             "creature_lvup",
                             "change_floor",
                             "follow_adv",
                             "room_broken",
                             "need_devilcoin",
                             "minu_reputation",
                             "create_a_creature",
                             "creature_lv_10",
                             "sati_dsc",
                             "creature_is_good",
                             "pro_2",
                             "pro_3",
                             "pro_4",
                             "pro_5",
                             "pro_6",
                             "pro_7",
                             "pro_8",
                             "pro_9",
                             "pro_10",
                             "pro_11",
                             "pro_12",
                             "game_pass",
                             "ranking",
                             "no_hint",
                             "get_reward",
                             "reward_ad"});
}

} // namespace quarnel
