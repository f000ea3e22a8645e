#pragma once

#include "model/hint.h"
#include "platform/loader.h"

#include <array>
#include <fmt/core.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quarnel {

/// Texts by a number from 1. A number that has no text gives the empty one.
class Numbered_texts {
public:
    const std::string& operator[](int number) const;
    int size() const { return static_cast<int>(texts_.size()); }

private:
    friend class Texts;
    std::map<int, const std::string*> texts_;
};

/// Every text of the game in one language. Each member names its key once, less the "IDS_TEXT_" in
/// front; the references stay good, and follow every change of language.
class Texts {
    String_table table_; // First, since the members below enter their keys in it.

public:
    Texts() = default;
    Texts(const Texts&) = delete;
    Texts& operator=(const Texts&) = delete;

    /// Takes every text from a language's table; a key that it lacks gives the empty text.
    void fill(const String_table& language);
    /// Every key that a member names, and every other key of the language last filled in.
    const String_table& table() const { return table_; }

    const std::string& text_hint(Hint hint) const { return hints_[static_cast<int>(hint)]; }

    const Numbered_texts text_game_level = numbered("game_level_{}", 6);
    const Numbered_texts text_intro = numbered("intro_{}", 9);
    const Numbered_texts text_adv_name = numbered("adv_name_{}", 12);
    const Numbered_texts text_creature_name = numbered("creature_name_{}", 28);
    const Numbered_texts text_room_name = numbered("room_name_{}", 61);
    /// The rooms with floor-wide effects have none: their effects speak for them.
    const Numbered_texts text_room_dsc =
        numbered("room_{}_dsc", {{1, 8}, {17, 19}, {29, 40}, {46, 49}, {51, 55}, {58, 60}});
    const Numbered_texts text_eq_name = numbered("eq_name_{}", 30);
    /// The rivals before the game has been passed, and those after.
    const std::array<Numbered_texts, 2> text_other_dungeon_name_arr{numbered("other_dungeon_name_1_{}", 19),
                                                                    numbered("other_dungeon_name_2_{}", 19)};
    const Numbered_texts text_notice_arr = numbered("notice_{}", 32);
    /// By resource.
    const Numbered_texts text_hint_get_resource = numbered("hint_get_resource_{}", 4);
    /// By the code of a cell's effect.
    const Numbered_texts text_effect =
        named("effect_{}",
              {"atk", "def", "hp", "exp", "plus_damage", "minu_damage", "dead", "vampire", "recover",
               "t_plus_damage", "t_restore", "t_resource", "d_plus_damage", "d_restore", "d_resource"});
    /// By the code of a carrier's effect.
    const Numbered_texts text_adv_effect = named(
        "effect_{}", {"atk", "def", "hp", "plus_damage", "minu_damage", "dead", "vampire", "t_minu_damage"});
    /// By boost.
    const Numbered_texts text_shop_dsc =
        named("shop_{}_dsc", {"speed_up", "resource", "floor", "creature_space"});

    /// The name of a dungeon that the player has not named; the world holds the one in use.
    const std::string& text_dungeon_name = single("dungeon_name");
    const std::string& text_choose_game_level = single("choose_game_level");
    const std::string& text_choose_to_build = single("choose_to_build");
    const std::string& text_adj_room = single("adj_room");
    const std::string& text_choose_to_make_creature = single("choose_to_make_creature");
    const std::string& text_promotion_set = single("promotion_set");
    const std::string& text_ok_not = single("ok_not");
    const std::string& text_del_creature_confirm = single("del_creature_confirm");
    const std::string& text_unit = single("unit");
    const std::string& text_want_restart = single("want_restart");
    const std::string& text_rank = single("rank");
    const std::string& text_dead_time = single("dead_time");
    const std::string& text_reputation_order = single("reputation_order");
    const std::string& text_force_order = single("force_order");
    const std::string& text_rename = single("rename");
    const std::string& text_adj_volume = single("adj_volume");
    const std::string& text_fans = single("fans");
    const std::string& text_adj_limit_adv = single("adj_limit_adv");
    const std::string& text_eq_hint = single("eq_hint");
    const std::string& text_event_hint = single("event_hint");
    const std::string& text_last_boss = single("last_boss");
    const std::string& text_four_general = single("four_general");
    const std::string& text_advanturer_effect = single("advanturer_effect");
    const std::string& text_area_effect = single("area_effect");
    const std::string& text_floor_effect = single("floor_effect");
    const std::string& text_creature_abi = single("creature_abi");
    const std::string& text_choose_shop = single("choose_shop");

    // What the game says of its saved game, its files and itself. {file} and the like stand for what each
    // notice names.
    const std::string& text_save_damaged = single("save_damaged");
    const std::string& text_save_missing = single("save_missing");
    const std::string& text_save_empty = single("save_empty");
    const std::string& text_save_kept = single("save_kept");
    const std::string& text_backup_kept = single("backup_kept");
    const std::string& text_save_written = single("save_written");
    const std::string& text_backup_written = single("backup_written");
    const std::string& text_save_from_backup = single("save_from_backup");
    const std::string& text_save_new_game = single("save_new_game");
    const std::string& text_save_unreadable = single("save_unreadable");
    const std::string& text_save_untouched = single("save_untouched");
    const std::string& text_save_newer = single("save_newer");
    const std::string& text_save_failed = single("save_failed");
    const std::string& text_already_running = single("already_running");
    const std::string& text_picture_missing = single("picture_missing");
    const std::string& text_font_missing = single("font_missing");
    const std::string& text_start_refused = single("start_refused");
    const std::string& text_play_ended = single("play_ended");

    /// The text of a reason why a file of the saved game does not load or cannot be written, by its name.
    const std::string& text_reason(std::string_view name) const;

private:
    struct Range {
        int first;
        int last;
    };

    const std::string& single(std::string_view name);
    Numbered_texts numbered(std::string_view pattern, int count);
    Numbered_texts numbered(std::string_view pattern, std::initializer_list<Range> ranges);
    Numbered_texts named(std::string_view pattern, std::initializer_list<std::string_view> names);
    Numbered_texts hint_texts();

    const Numbered_texts hints_ = hint_texts();
};

/// A text of the tables with its placeholders filled. A text whose placeholders are amiss is shown as it
/// stands, rather than not at all.
template <typename... Args>
std::string filled(const std::string& text, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(text), args...);
    } catch (const std::runtime_error&) { // fmt::format_error
        return text;
    }
}

} // namespace quarnel
