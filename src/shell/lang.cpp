/*
 * Keeps the table of languages and loads the texts of the one in force. set_lang records the
 * choice and starts the load; localeCallback ends it by filling the texts, passing the dungeon
 * name and language code on, and raising loaded_. Callers that need the new texts wait for
 * loaded().
 */
#include "shell/lang.h"

#include "platform/embedded.h"
#include "platform/stage.h"

namespace quarnel {
namespace {

struct Language_row {
    std::string_view code;
    std::string_view file;
    std::string_view name;
};

// Rows stand in the order of Language's numeric values, because row_of uses the value as the
// index. A new language needs its row at the matching place.
constexpr std::array<Language_row, 4> lang_arr{{
    {"en", "lang/quarnel_en.xml", "English"},
    {"zh-TW", "lang/quarnel_zh_tw.xml", "繁體中文"},
    {"zh-CN", "lang/quarnel_zh_cn.xml", "简体中文"},
    {"en", "lang/quarnel_en.xml", "English"},
}};

const Language_row& row_of(Language language) {
    // A value beyond the last row throws std::out_of_range.
    return lang_arr.at(static_cast<std::size_t>(language));
}

template <int Count>
Numbered<std::string, Count> copy_of(const Numbered_texts& texts) {
    // The strings are copied, so the result does not change when another language is loaded.
    Numbered<std::string, Count> copy;
    for (int number = 1; number <= Count; ++number)
        copy[number] = texts[number];
    return copy;
}

} // namespace

String_table english_table() {
    // Compiled in as the file's name, less the extension.
    return string_table_of(embedded_file("quarnel_en")).value_or(String_table{});
}

std::string language_name(Language language) {
    return std::string(row_of(language).name);
}

// Matches the whole code exactly, so "en-US" gives none. It searches the languages that can be
// chosen, not the rows, where "en" stands twice.
Language language_of_system(std::string_view code) {
    for (const Language language : languages)
        if (row_of(language).code == code)
            return language;
    return Language::none;
}

std::string_view language_code(Language language) {
    return row_of(language).code;
}

bool is_chinese(Language language) {
    return language == Language::traditional_chinese || language == Language::simplified_chinese;
}

std::string_view title_art(Language language) {
    return is_chinese(language) ? "title_1_zh_tw" : "title_1_en";
}

void Lang::set_lang(Language language) {
    world_.which_lang = language;
    // Lowered before the load starts, so that a callback that came at once would not have its
    // result overwritten.
    loaded_ = false;
    load_ = platform_.loader.load_string_table(std::string(row_of(language).file),
                                               [this](const auto& table) { localeCallback(table); });
}

void Lang::localeCallback(const std::optional<String_table>& table) {
    // Filled from the table as it stands, not a copy of it.
    if (table)
        fill(*table);
    else
        fill(english_table());
    // Must follow the fill, which is what puts the new language's name in text_dungeon_name.
    world_.text_dungeon_name = text_dungeon_name;
    platform_.stage.set_language(language_code(world_.which_lang));
    // Raised last and on both paths, so a waiting caller goes on with complete texts even when the
    // table could not be read.
    loaded_ = true;
}

Catalogue_names Lang::catalogue_names() const {
    Catalogue_names names{.room_name = copy_of<room_kind_count>(text_room_name),
                          .room_dsc = copy_of<room_kind_count>(text_room_dsc),
                          .creature_name = copy_of<creature_kind_count>(text_creature_name),
                          .eq_name = copy_of<item_count>(text_eq_name),
                          .adv_name = copy_of<adv_class_count>(text_adv_name)};
    // Tiers count from 1 in the result but from 0 in the texts: tier 1 reads element 0.
    for (int tier = 1; tier <= rival_tier_count; ++tier)
        names.other_dungeon_name[tier] = copy_of<rivals_per_tier>(text_other_dungeon_name_arr[tier - 1]);
    return names;
}

} // namespace quarnel
