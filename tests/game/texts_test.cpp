/*
 * Plays the game in three languages and checks that the texts it shows fit. The parameter of
 * In_the_language goes to the player, who presses buttons and lets frames or ticks pass until a
 * screen is up, and then its text fields are measured. Where the wording is known, an assertion
 * first makes sure that it is on the screen, so that a fit is not reported for the wrong scene.
 * The test of names measures nothing and goes through the string tables instead.
 */
#include "game/player.h"
#include "model/json_format.h"

#include <gtest/gtest.h>

namespace quarnel {
namespace {

// Passes if there is no text at all, so a caller that depends on a certain text must look for it
// first.
void expect_all_fit(Player& player) {
    for (const Text_field* field : player->texts())
        EXPECT_TRUE(field->fits()) << field->text();
}

class In_the_language : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Texts, In_the_language, testing::Values("en", "zh-TW", "zh-CN"));

TEST_P(In_the_language, the_story_fits) {
    Player player(GetParam());
    player.wait_for("btn_start");
    player.press({"btn_start", "level_2"});
    player->frames(200);
    ASSERT_TRUE(player.sees(player.lang().text_intro[9]));
    expect_all_fit(player);
}

TEST_P(In_the_language, the_names_that_it_gives_are_loaded_again_whole) {
    // A save takes a name as it is, so those of the string tables must be sound.
    Player player(GetParam());
    const Lang& lang = player.lang();
    std::vector<std::string> names{lang.text_dungeon_name};
    std::vector<const Numbered_texts*> lists{&lang.text_creature_name, &lang.text_adv_name,
                                             &lang.text_room_name, &lang.text_eq_name};
    for (const Numbered_texts& rivals : lang.text_other_dungeon_name_arr)
        lists.push_back(&rivals);
    // Entries count from 1, so size() is itself the last index.
    for (const Numbered_texts* list : lists)
        for (int number = 1; number <= list->size(); ++number)
            names.push_back((*list)[number]);
    for (const std::string& name : names)
        EXPECT_EQ(sound_name(name), name);
}

TEST_P(In_the_language, every_tip_fits_in_the_larger_type) {
    Player player = rich_player(GetParam());
    player.world().limit_adv = 0;
    player.press({"speed_go"});
    player->ticks(1);
    for (int tip = 1; tip <= player.lang().text_notice_arr.size(); ++tip) {
        // Tips count from 1 and the loaded roll from 0: a 0 brings up tip 1.
        player->game().dice().load(tip - 1);
        player->ticks(10);
        ASSERT_TRUE(player.sees(player.lang().text_notice_arr[tip]));
        expect_all_fit(player);
    }
}

TEST_P(In_the_language, every_hint_fits_without_scrolling) {
    Player player = rich_player(GetParam());
    for (int number = 1; number <= hint_count; ++number) {
        player->game().shell().messages.Msg.show_message(Hint{number});
        player->frames();
        // The hint is expected to be the last text on the stage, which the next assertion
        // confirms.
        const Text_field& field = *player->texts().back();
        ASSERT_EQ(field.text(), player.lang().text_hint(Hint{number}));
        EXPECT_EQ(field.max_scroll(), 1) << field.text();
        player.read_messages();
    }
}

TEST_P(In_the_language, every_room_page_and_effect_explanation_fits) {
    Player player = rich_player(GetParam());
    player.press({"area_1_1"});
    int pages_seen = 0;
    for (int page = 0; page < 7; ++page) {
        for (const Stage::Control& tile : player->controls()) {
            if (!tile.name.starts_with("room_"))
                continue;
            player.press({tile.name});
            expect_all_fit(player);
            player.press({"btn_cancel"});
            ++pages_seen;
        }
        player.press({"btn_arrow_r"});
    }
    // A room missed, or met on two of the seven pages, throws this count off.
    EXPECT_EQ(pages_seen, room_kind_count);

    Message_effect& explanation = player->game().shell().messages.Msg_effect;
    for (const Effect_family family : {Effect_family::cell, Effect_family::carrier}) {
        for (int code = 1; code <= Effects::count(); ++code) {
            explanation.show_message(family, code, {});
            player->frames();
            expect_all_fit(player);
        }
    }
}

} // namespace
} // namespace quarnel
