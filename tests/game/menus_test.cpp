/*
 * Works the shop, the advert, the settings, the ranking and the restart by taps, and checks what
 * each leaves in the World, in the hints and on the screen. Where it matters that a change was
 * saved, the case reads the game back from the store and not from the running World. Advert times
 * are written as seconds times 24 frames. One case does without a Player and opens the advert
 * panel on a bare Shell, so that it can hand over an advert service of its own.
 */
#include "driver/commands.h"
#include "game/player.h"
#include "menus/ad_click.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>

namespace quarnel {
namespace {

using testing::ElementsAre;

TEST(Shop, every_product_is_refused_one_coin_short_and_sold_at_its_price) {
    using Count = std::function<std::int64_t(const World&)>;
    // Makes a counter for one kind of room. The kind is captured by value, as the counter is
    // called long after this function has returned.
    const auto rooms = [](int kind) {
        return [kind](const World& w) { return w.room.area_stat_arr[kind].shop_num.get(); };
    };
    const auto creatures = [](int kind) {
        return [kind](const World& w) { return w.creature.creature_base_stat_arr[kind].shop_num.get(); };
    };
    const struct {
        int tab, tile, price, gain;
        Count count;
    } products[] = {
        {1, 1, 60, 1200, [](const World& w) { return w.banked_time.total_seconds(); }},
        {1, 2, 60, 22000,
         [](const World& w) { return w.bone_num.get() + w.soul_num.get() + w.resentment_num.get(); }},
        {1, 3, 60, 55,
         [](const World& w) {
             // This pack is spread over three counters, and only their sum is checked: 55 for each
             // pack.
             return w.dungeon.limit_floor_shop + w.room.area_stat_arr[60].num.get() +
                    w.room.area_stat_arr[5].num.get();
         }},
        {1, 4, 60, 30, [](const World& w) { return w.creature.capacity(); }},
        {2, 1, 60, 5, rooms(5)},
        {2, 2, 80, 5, rooms(52)},
        {2, 3, 80, 3, rooms(21)},
        {2, 4, 80, 3, rooms(22)},
        {2, 5, 120, 5, rooms(51)},
        {2, 6, 120, 3, rooms(23)},
        {2, 7, 140, 3, rooms(28)},
        {2, 8, 140, 3, rooms(14)},
        {2, 9, 160, 3, rooms(24)},
        {3, 1, 30, 3, creatures(7)},
        {3, 2, 30, 3, creatures(8)},
        {3, 3, 40, 3, creatures(10)},
        {3, 4, 40, 3, creatures(11)},
    };
    // Indexed by tab less one: the first tab gives no hint, the second tells of a room and the
    // third of a creature.
    const std::vector<Hint> news_of_tab[] = {{}, {Hint::new_room_unlock}, {Hint::unlock_creature}};

    Player player;
    player.start();
    World& world = player.world();
    player.press({"btn_shop", "shop_btn_devilcoin"});
    for (const auto& product : products) {
        SCOPED_TRACE(fmt::format("tab {}, tile {}", product.tab, product.tile));
        // The sums are for two packs. At a price of 60 the player has 119 coins and is refused,
        // then gets one more and is left with 0. The quantity must stop at one, so that an arrow
        // down and an arrow up end at two.
        world.devilcoin_num.set(2 * product.price - 1);
        // Serves twice: a refusal must leave the whole World equal to it, and the gain of the sale
        // is counted from it.
        const World before = world;
        player.press({fmt::format("shop{}", product.tab), fmt::format("item{:03}", product.tile),
                      "arrow_down_2", "arrow_up_2", "btn_shop_buy", "btn_ok"});
        EXPECT_THAT(player.read_hints(), ElementsAre(Hint::need_devilcoin));
        EXPECT_TRUE(world == before);

        world.devilcoin_num += 1;
        // The tile and the quantity are not chosen again, so they must outlast the refusal.
        player.press({"btn_shop_buy", "btn_ok"});
        EXPECT_EQ(player.read_hints(), news_of_tab[product.tab - 1]);
        const World saved = player.saved();
        EXPECT_EQ(saved.devilcoin_num.get(), 0);
        EXPECT_EQ(product.count(saved) - product.count(before), 2 * product.gain);
    }
    // The first product gave 2 times 1200 seconds, which is 40 minutes, on top of the 2 minutes
    // that a new game starts with.
    EXPECT_TRUE(player.sees("0:42:00"));
}

// The offer takes about 600 seconds to appear, and must not be there 100 frames earlier. As this
// also holds for the later calls in one case, the wait has to start afresh after each advert.
void open_advert(Player& player) {
    player->frames(600 * 24 - 100);
    EXPECT_FALSE(player->can_tap("btn_ad"));
    player.wait_for("btn_ad");
    player.press({"btn_ad"});
}

TEST(Advert, pays_for_the_time_watched) {
    Player player = rich_player();
    World& world = player.world();
    world.sp_event_arr[Sp_event::advert_reward] = 0;
    world.devilcoin_num.set(0);
    // Loads the dice, so that the reward does not rest on chance and the exact sums below hold.
    player->game().dice().load(2);

    open_advert(player);
    // Past the 30 seconds of a full showing, which earns 6 coins and both hints.
    player->frames(31 * 24);
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::reward_ad, Hint::get_reward));
    EXPECT_EQ(player.saved().devilcoin_num.get(), 6);

    open_advert(player);
    // After 10 of the 30 seconds the panel shows 20 left, and closing it pays a third of 6, so the
    // total goes from 6 to 8. The third advert is closed at once and adds nothing.
    player->frames(10 * 24);
    EXPECT_TRUE(player.sees("20"));
    player.press({"btn_cancel"});
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::get_reward));
    EXPECT_EQ(world.devilcoin_num.get(), 8);

    open_advert(player);
    // The game must run on after the advert, with its own tune and its ticks.
    player.press({"btn_cancel", "speed_go"});
    EXPECT_EQ(world.devilcoin_num.get(), 8);
    EXPECT_EQ(player.music(), "sud_dungeon");
    EXPECT_NO_THROW(player->ticks(1));
}

TEST(Advert, the_offer_stands_if_the_game_is_left_before_the_video_starts) {
    Player player = rich_player();
    player->frames(601 * 24);
    // A tap and no press, as the game has to go to the background before a frame has dealt with
    // the tap.
    player.tap("btn_ad");
    player->set_background(true);
    player->frames();
    player->set_background(false);
    EXPECT_TRUE(player->can_tap("btn_ad"));
}

TEST(Advert, its_button_lies_beneath_an_open_panel) {
    Player player = rich_player();
    player.press({"btn_shop"});
    // The offer falls due while the shop is open. It must wait beneath the panel and be within
    // reach once that closes.
    player->frames(601 * 24);
    EXPECT_FALSE(player->can_tap("btn_ad"));
    player.press({"btn_cancel"});
    EXPECT_TRUE(player->can_tap("btn_ad"));
}

TEST(Advert, the_panel_closes_unpaid_if_no_video_shows) {
    // Claims to have a video ready and then fails to show it, so the panel opens in good faith and
    // learns of the failure only from show_video().
    struct No_videos : Advert_service {
        void set_unit_ids(std::string_view /*first*/, std::string_view /*second*/) override {}
        void cache_video(std::string_view /*unit_id*/) override {}
        bool video_ready() const override { return true; }
        bool show_video() override { return false; }
    } service;
    const Temp_folder folder;
    Headless machine(folder.path(), "en");
    World world;
    Dice dice;
    Shell shell(machine.platform(), world, dice);
    Panel_slot slot;
    slot.open<Ad_click>(shell.screens, shell, service);
    // A true result says that the panel has closed, with no tap to close it. The World must still
    // equal a new one, so nothing was paid.
    EXPECT_TRUE(slot.poll());
    EXPECT_TRUE(world == World{});
}

TEST(Settings, changes_are_saved_on_leaving) {
    Player player = rich_player();
    // The general hints are switched once and end off. Those for equipment are switched twice, the
    // button having another name in its second state, and end on.
    player.press({"btn_setup", "btn_hint", "btn_eq_hint", "btn_no_eq_hint"});
    for (int step = 0; step < 6; ++step)
        player.press({"btn_arrow_l"});
    player.press({"btn_arrow_r", "btn_ok"});
    const World saved = player.saved();
    EXPECT_EQ(std::tuple(saved.limit_adv, saved.show_hint_yn, saved.show_eq_hint_yn),
              std::tuple(20, false, true));

    player.press({"btn_function", "btn_menu", "btn_music", "music_down"});
    for (int step = 0; step < 6; ++step)
        player.press({"sound_up"});
    // A saved music level of 4 is played at 0.4 of full volume.
    EXPECT_THAT(player->machine().audio.tunes(), ElementsAre(Recorded_audio::Playing{"sud_dungeon", 0.4}));
    player.press({"btn_ok", "btn_about", "btn_fb"});
    EXPECT_EQ(std::pair(player.saved().vocontrol_music, player.saved().vocontrol_sound), std::pair(4, 10));
    EXPECT_EQ(player->machine().system.links.size(), 1U);
}

TEST(Ranking, the_player_comes_after_a_rival_of_equal_score_and_may_take_its_name) {
    Player player = rich_player();
    World& world = player.world();
    const qn_other_dungeon best = std::ranges::max(world.rivals(), {}, &qn_other_dungeon::reputation);
    world.dungeon.dungeon_reputation = best.reputation;
    // Collects the yellow texts in the columns of the ranking, in the order of the stage. The
    // bounds and the unnamed parent keep out yellow texts elsewhere, such as those that sit in a
    // named control.
    const auto highlighted = [&] {
        std::vector<std::string> texts;
        for (const Text_field* field : player->texts())
            if (field->format().colour == 0xFFFF00 && field->stage_bounds().x > 50 &&
                field->stage_bounds().right() < 400 && field->parent()->name().empty())
                texts.push_back(field->text());
        return texts;
    };
    const std::string score = std::to_string(best.reputation);
    player.press({"btn_function", "btn_ranking"});
    EXPECT_THAT(highlighted(), ElementsAre("2", "Test", score));

    player.press({"btn_rename"});
    player->type(best.namee);
    player.press({"btn_ok"});
    EXPECT_EQ(player.saved().text_dungeon_name, best.namee);
    // With the name now shared, both rows are highlighted, so the marking goes by name. The equal
    // score still puts one row first and the other second.
    EXPECT_THAT(highlighted(), ElementsAre("1", best.namee, score, "2", best.namee, score));
}

TEST(Ranking, a_name_of_any_length_is_typed_and_saved_whole) {
    Player player = rich_player();
    std::string typed;
    // Characters of three bytes and of one take turns, which makes 100,000 bytes in all. A limit
    // on bytes or on characters would show as a shorter name.
    for (int count = 0; count < 50'000; ++count)
        typed += count % 2 == 0 ? "城" : "x";
    player.press({"btn_function", "btn_ranking", "btn_rename"});
    player->type(typed);
    player.press({"btn_ok"});

    rapidjson::Document saved;
    // Parses the stored text itself, so the name is checked as written and not as the game would
    // load it.
    saved.Parse(player->machine().store.read().text.c_str());
    const rapidjson::Value& name = saved["text_dungeon_name"];
    // Compares by length and not up to a null, and a failure does not print either of the long
    // strings.
    EXPECT_TRUE(std::string_view(name.GetString(), name.GetStringLength()) == typed);
}

TEST(Ranking, a_name_keeps_every_character_typed_into_the_driver_and_loses_only_broken_bytes) {
    Player player = rich_player();
    player.press({"btn_function", "btn_ranking", "btn_rename"});
    // The literal is split after \xFF because a b right behind it would be read as one more hex
    // digit. A typed U+FFFD is a character of its own and stays, as its three bytes EF BF BD; the
    // lone byte FF is not valid UTF-8 and goes, as does the control character 7F.
    EXPECT_EQ(run_command(player.driver(), "type a\uFFFD\xFF"
                                           "b\x7F"),
              R"({"ok":true})");
    player.press({"btn_ok"});
    EXPECT_EQ(player.saved().text_dungeon_name, "a\xEF\xBF\xBD"
                                                "b");
}

TEST(Restart, carries_over_what_was_bought_and_after_passing_what_was_earned) {
    for (const bool passed : {false, true}) {
        SCOPED_TRACE(passed ? "passed" : "not passed");
        Player player = rich_player();
        World& world = player.world();
        // Takes the old game to a second floor, which the last check uses to tell its save from
        // the new game.
        player.build(Room_kind::down_stair, 1, 1);
        player.press({"btn_shop", "shop_btn_devilcoin", "shop2", "item001", "btn_shop_buy", "btn_ok",
                      "btn_cancel", "btn_cancel"});
        world.unlock_event_arr.entries.fill(1);
        world.game_pass_level = passed ? 3 : 0;
        world.limit_adv = 70;
        world.dungeon.limit_floor = 15;
        world.vocontrol_music = world.vocontrol_sound = 9;
        world.show_hint_yn = false;
        // Empties the bank, so the two minutes seen after the restart can only come from the new
        // game.
        world.banked_time = {};
        const World before = world;

        player.restart();
        player.start(1);
        EXPECT_EQ(world.game_level, 1);
        EXPECT_EQ(world.dungeon.max_floor, 1);
        EXPECT_EQ(world.bone_num.get(), 7000);
        // Both levels were 9 before: the music goes back to 5 while the sound keeps its level.
        EXPECT_EQ(std::pair(world.vocontrol_music, world.vocontrol_sound), std::pair(5, 9));
        EXPECT_TRUE(world.show_hint_yn && player.sees("0:02:00"));
        // These are kept whether or not the game was passed.
        EXPECT_EQ(
            std::tie(world.devilcoin_num, world.limit_adv, world.text_dungeon_name, world.sp_event_arr),
            std::tie(before.devilcoin_num, before.limit_adv, before.text_dungeon_name, before.sp_event_arr));
        // One pack of 5 was bought, and that alone is kept if the game was not passed; after
        // passing there are 25. In the same way the floor limit stays at 15 after passing and
        // otherwise falls to 10.
        EXPECT_EQ(world.room.area_stat_arr[5].num.get(), passed ? 25 : 5);
        EXPECT_EQ(world.room.area_stat_arr[60].can_use, passed);
        EXPECT_EQ(world.unlock_event_arr[1], passed ? 1 : 0);
        EXPECT_EQ(world.dungeon.limit_floor, passed ? 15 : 10);
        EXPECT_EQ(player.saved().dungeon.max_floor, 2) << "the store keeps the old game until the first save";
    }
}

} // namespace
} // namespace quarnel
