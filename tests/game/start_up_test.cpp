/*
 * Tests the edges of a session: launches on new, older, damaged and unreadable saves, on
 * incomplete installs and without file handles, then saving, leaving, returning and messages. Each
 * test drives a Player or a bare Driver and judges by the game's world and screen or by what the
 * recorded machine holds, such as alerts, exit status, tunes and the store. A launch that fails
 * throws Drive_error, and the driver can still be asked afterwards. Where the frame matters, a
 * test uses tap, which runs none, instead of press, which runs one after each tap.
 */
#include "game/player.h"
#include "model/data.h"
#include "model/version.h"
#include "platform/store.h"
#include "scenarios/invariants.h"
#include "scenarios/worlds.h"
#include "shell/saved_game.h"
#include "shell/saving.h"
#include "shell/string_tables.h"
#include "simulation/simulation.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace quarnel {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;

/// The game as an older version would have saved it.
std::string saved_by_patch(Player& player, int patch) {
    std::string json = player->game().state();
    const std::string version = "\"version_num_3\":" + std::to_string(version_num_3);
    // The length replaced is that of the old text, so the new number may have more or fewer
    // digits. The rest of the save stays as the present game writes it.
    return json.replace(json.find(version), version.size(), "\"version_num_3\":" + std::to_string(patch));
}

class In_each_language : public testing::TestWithParam<std::string> {};

/// The table of a language by its code.
std::string table_of(const std::string& code) {
    // Any code but the first two gets the last table, which among the codes tested here is zh-TW.
    return code == "en"      ? "lang/quarnel_en.xml"
           : code == "zh-CN" ? "lang/quarnel_zh_cn.xml"
                             : "lang/quarnel_zh_tw.xml";
}
INSTANTIATE_TEST_SUITE_P(Start_up, In_each_language, testing::Values("en", "zh-TW", "zh-CN"));

/// Those of the game's own messages, beside the texts of the screens.
bool is_message(const std::string& key) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"IDS_TEXT_SAVE_", "IDS_TEXT_BACKUP_", "IDS_TEXT_DAMAGE_",
                                                "IDS_TEXT_STORE_", "IDS_TEXT_ALREADY_", "IDS_TEXT_PICTURE_",
                                                "IDS_TEXT_FONT_", "IDS_TEXT_START_", "IDS_TEXT_PLAY_"},
        [&](std::string_view prefix) { return key.starts_with(prefix); });
}

TEST_P(In_each_language, the_table_has_every_text) {
    Player player(GetParam());
    player->frames();
    // Messages are left out of the count, so a new one under a known prefix keeps it at 363, while
    // a screen text gained or lost changes it.
    EXPECT_EQ(std::ranges::count_if(player.lang().table(),
                                    [](const auto& entry) { return !is_message(entry.first); }),
              363);
    for (const auto& [key, text] : player.lang().table())
        EXPECT_FALSE(text.empty()) << key;
}

TEST_P(In_each_language, a_first_game_a_continued_one_and_an_older_save_all_start) {
    Player player(GetParam());
    // This is the driver's start. The player's own would read the messages, and leave no hints for
    // the next line.
    player->start(3);
    EXPECT_THAT(player.read_hints(), ElementsAre(Hint::follow_adv, Hint::click_area));
    EXPECT_EQ(player.world().text_dungeon_name, player.lang().text_dungeon_name);
    player->ticks(5);
    const std::string state = player->game().state();

    // Nothing is saved here, so the state can match below only if the ticks had already stored it.
    player.relaunch();
    player->start();
    EXPECT_EQ(player->game().state(), state);
    EXPECT_EQ(player.world().adv_adj_num(), 1.5);
    // The two hints read in the first game do not come again.
    EXPECT_THAT(player.read_messages(), ElementsAre());

    // Patch 50 is older than the notes for 55, 58 and 78, so all three are due, the oldest first.
    // The first of them has at least two numbered points.
    player.relaunch_on(saved_by_patch(player, 50));
    player->start();
    EXPECT_THAT(player.read_messages(), ElementsAre(AllOf(StartsWith("1.0055:\n\r1、"), HasSubstr("\n\r2、")),
                                                    StartsWith("1.0058:"), StartsWith("1.0078:")));
}

TEST(Start_up, the_fades_count_their_frames_and_lower_the_music) {
    Player player;
    player.wait_for("btn_start");
    EXPECT_TRUE(player.sees(fmt::format("{}.{:02}.{:02}", version_num_1, version_num_2, version_num_3)));
    player.press({"btn_start", "level_4"});
    // For a new player level 4 shows as question marks, and tapping it leaves the choice of levels
    // open.
    EXPECT_TRUE(player.sees("??") && player->can_tap("level_1"));
    // Runs that many more frames, so the calls add up: 19, 80 and 1 look at frames 19, 99 and 100
    // after the tap.
    const auto tunes_after = [&](int frames) {
        player->frames(frames);
        return player->machine().audio.tunes();
    };
    using Tune = Recorded_audio::Playing;
    // A press would run a frame of its own and put the counts below out by one.
    player->tap("level_1");
    EXPECT_FALSE(player->can_tap("level_2"));
    EXPECT_THAT(tunes_after(19), ElementsAre(Tune{"sud_op", 0.5}));
    EXPECT_THAT(tunes_after(80), ElementsAre(Tune{"sud_op", 0.4}));
    EXPECT_THAT(tunes_after(1), ElementsAre());

    // The next counts start at the frame on which music is first heard, and look at frames 619,
    // 699 and 701 from there.
    while (player.music().empty())
        player->frames();
    EXPECT_FALSE(player->can_tap("arrow_right"));
    EXPECT_THAT(tunes_after(619), ElementsAre(Tune{"sud_intro", 0.5}));
    EXPECT_THAT(tunes_after(80), ElementsAre(Tune{"sud_intro", 0.1}));
    EXPECT_THAT(tunes_after(2), ElementsAre(Tune{"sud_dungeon", 0.5}));
}

TEST(Start_up, a_language_picked_on_the_title_reaches_the_catalogues_at_the_next_start) {
    Player player("de");
    player.wait_for("btn_start");
    // A copy, because the relaunch below destroys the world that holds the name.
    const std::string english_name = player.world().room.area_arr[3].namee;
    player.press({"btn_setup_lang", "lang_2"});
    // The title's own texts change at once, while the catalogue names keep their language for the
    // rest of this launch.
    EXPECT_TRUE(player.sees("简体中文") && player->can_tap("btn_start"));
    player.start();
    EXPECT_EQ(player.world().room.area_arr[3].namee, english_name);
    // Leaving by the back key stores the chosen language. The relaunch alone would lose it.
    player->key_back();

    player.relaunch();
    player.start();
    EXPECT_EQ(player.world().which_lang, Language::simplified_chinese);
    EXPECT_NE(player.world().room.area_arr[3].namee, english_name);
}

/// A copy of the game's data, less some files or folders.
class Damaged_install {
public:
    explicit Damaged_install(std::initializer_list<const char*> missing) {
        // Without options, copy makes the folder and takes the files directly in it, but no
        // folders below.
        for (const char* folder : {"lang", "pic", "update"})
            std::filesystem::copy(std::filesystem::path(QUARNEL_SOURCE_DIR) / folder,
                                  folder_.path() / folder);
        // Takes a file or a whole folder, and a path that does not exist is no error.
        for (const char* file : missing)
            std::filesystem::remove_all(folder_.path() / file);
    }

    // The options point into this object's folder, so the install has to outlive a driver made
    // with them. The temporary Store is gone again before that driver opens the same folder.
    Driver::Options holding(const std::string& save) {
        Store(folder_.path() / "store").commit(save);
        return {.store_folder = folder_.path() / "store", .data_folder = folder_.path()};
    }

private:
    Temp_folder folder_;
};

TEST(Start_up, a_missing_picture_ends_the_game_by_name_and_leaves_the_save) {
    const std::string save = rich_player()->game().state();
    Damaged_install install({"pic/eq_7.png"});
    Driver driver(install.holding(save));
    EXPECT_THROW(driver.start(), Drive_error);
    EXPECT_THAT(driver.machine().system.alerts, ElementsAre(Field(&Alert::text, HasSubstr("pic/eq_7.png"))));
    EXPECT_EQ(driver.machine().system.exit_status, 1);
    EXPECT_EQ(driver.machine().store.read().text, save);
}

TEST(Start_up, without_a_table_to_read_a_notice_has_the_english_words_compiled_in) {
    // The missing picture is there to provoke a notice, and the missing folder takes away the
    // tables that would word it.
    Damaged_install install({"lang", "pic/eq_7.png"});
    Driver::Options options = install.holding(rich_player()->game().state());
    // A locale other than English shows that the English words below are the fallback and not the
    // player's language.
    options.locale = "zh-CN";
    Driver driver(options);
    EXPECT_THROW(driver.start(), Drive_error);
    EXPECT_THAT(
        driver.machine().system.alerts,
        ElementsAre(Field(&Alert::text, StartsWith("The picture pic/eq_7.png is missing or damaged."))));
}

/// Lets the process open no more files.
void use_up_file_handles() {
    // dup gives the lowest free number. With 0 to 6 open it gives 7, and a limit of 7 then allows
    // 0 to 6 alone, all of them taken.
    const int lowest_free = ::dup(STDIN_FILENO);
    ::close(lowest_free);
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    // Lowers the soft limit and leaves the hard one as getrlimit found it.
    limit.rlim_cur = rlim_t(lowest_free);
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

/// What a start that has run out of file handles says, in the language of a table.
std::string out_of_file_handles(const std::string& table) {
    // Reads a table, so it has to be called while files can still be opened.
    const Texts& texts = texts_of(table);
    return filled(texts.text_start_refused,
                  fmt::arg("reason", texts.text_reason("store_too_many_open_files")));
}

/// Ends the process with status 0 if the game has ended with status 1, saying just this.
[[noreturn]] void exit_on_told(Driver& driver, const Alert& told) {
    try {
        driver.start();
    } catch (const Drive_error&) {
        // The game has ended.
    }
    const Recorded_system& system = driver.machine().system;
    // The alert must be the single one and equal in every field. _Exit runs no destructors or exit
    // handlers, so nothing on the way out can change the status or want a file.
    std::_Exit(system.exit_status == 1 && system.alerts == std::vector{told} ? 0 : 1);
}

TEST_P(In_each_language, pictures_that_the_machine_has_no_file_handles_for_are_said_to_be_so) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitiser needs file handles of its own to check memory";
#endif
    // Worked out in the parent, before the handles run out in the child.
    const Alert told{out_of_file_handles(table_of(GetParam())), GetParam()};
    // EXPECT_EXIT runs this in a child process, so the lowered limit does not reach the other
    // tests.
    const auto start_short_of_files = [&] {
        Player player(GetParam());
        // On the title the tables and fonts have been read, which leaves the pictures as the first
        // thing to fail.
        player.wait_for("btn_start");
        use_up_file_handles();
        exit_on_told(player.driver(), told);
    };
    EXPECT_EXIT(start_short_of_files(), testing::ExitedWithCode(0), "");
}

TEST(Start_up, fonts_that_the_machine_has_no_file_handles_for_are_said_to_be_so_even_without_a_table) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitiser needs file handles of its own to check memory";
#endif
    const Temp_folder folder;
    const Alert told{out_of_file_handles("lang/quarnel_en.xml"), "zh-TW"};
    const auto start_short_of_files = [&] {
        // Before the driver exists this time, so that not even the table can be opened. The text
        // is therefore the English one, although the alert carries the locale zh-TW.
        use_up_file_handles();
        Driver driver({.store_folder = folder.path(), .locale = "zh-TW"});
        exit_on_told(driver, told);
    };
    EXPECT_EXIT(start_short_of_files(), testing::ExitedWithCode(0), "");
}

TEST(Start_up, unreadable_version_notes_do_not_hold_the_game) {
    Player player = rich_player();
    Damaged_install install({"update/update_en.xml"});
    Driver driver(install.holding(saved_by_patch(player, 50)));
    driver.start();
    // A save from patch 50 would bring up its notes, and no ticks pass under a message. One tick
    // within these frames shows that nothing stood in the way.
    driver.frames(30);
    EXPECT_EQ(driver.game().tick_count(), 1);
}

/// Lets in adventurers, ten to a cell from the entrance's floor down, each of whom has mapped every floor.
/// Each takes its slot, as one who walked in would.
void let_in_explorers(World& world, int count) {
    for (int index = 0; index < count; ++index) {
        // At ten slots to a cell, index 263 falls in cell 26, on floor 1 + 26 / 25 = 2, and takes
        // slot 263 % 10 + 1 = 4.
        const int cell = index / slots_per_cell;
        const Place at{1 + cell / 25, cell % 25 / dungeon_height + 1, cell % dungeon_height + 1};
        qn_advanturer& explorer = world.adv.adv_arr.emplace_back(world.adv.adv_base_arr[1]);
        // Counts up before use, so adv_idd stays the last number given out and the next arrival
        // gets a fresh one.
        explorer.idd = ++world.adv_idd;
        explorer.hp = explorer.max_hp;
        explorer.sati_point = 100;
        explorer.lv = 1;
        explorer.at = at;
        explorer.at_order = index % slots_per_cell + 1;
        explorer.max_floor = world.dungeon.max_floor;
        explorer.route = {at};
        // The map starts at floor 0 and goes one past the deepest, and each floor has to be
        // started before a place on it is marked.
        for (int floor = 0; floor <= world.dungeon.max_floor + 1; ++floor) {
            explorer.know_yn_arr.start_floor(floor);
            explorer.know_yn_arr.mark({floor, 1 + floor % dungeon_width, 1});
        }
        // The place, the floor's list and the taken slot, which is false, have to agree, or the
        // check for broken invariants fails.
        world.floor_people_no_arr[at.floor].push_back(explorer.idd);
        world.cell(at).space_arr[explorer.at_order] = false;
    }
}

TEST(Start_up, a_game_deeper_and_fuller_than_any_former_bound_is_found_again) {
    // Past what an earlier version took for the largest game, in some 63 MB: nearly what a store holds.
    World deep = deep_world(501, 5001);
    deep.text_dungeon_name.assign(5000, 'x');
    let_in_explorers(deep, 500);
    // Makes sure that the world built by hand is sound, so that a later failure speaks of saving
    // or loading.
    ASSERT_THAT(broken_invariants(deep), ElementsAre());
    // Saved as play leaves it: no more come in, or down, than the cells have room for.
    Dice dice;
    Listener unheard;
    Simulation(deep, dice, unheard).tick();
    const Temp_folder folder;
    Store store(folder.path());
    {
        // The inner scope ends this one before another opens the same store below.
        Saved_game saving(store);
        ASSERT_FALSE(save_and_wait(saving, deep));
    }

    Saved_game saved(store);
    ASSERT_FALSE(saved.notice()) << saved.notice()->reason.name << " " << saved.notice()->reason.where;
    World loaded;
    saved.Load_game(loaded);
    EXPECT_EQ(loaded.dungeon.max_floor, 501);
    EXPECT_EQ(std::ssize(loaded.creature.creature_arr), 5001);
    // The tick has already changed deep, so this compares the loaded game with the very state that
    // was saved.
    EXPECT_EQ(loaded.adv.adv_arr, deep.adv.adv_arr);
    EXPECT_EQ(loaded.text_dungeon_name, deep.text_dungeon_name);
}

TEST(Start_up, a_damaged_store_is_reported_and_the_backup_played) {
    const auto beyond_play = [](void (*change)(World&)) {
        World world = rich_player().world();
        change(world);
        std::string json;
        Data::write(world, {}, json);
        return json;
    };
    // In turn: text that breaks off, 20 << 20 or 20,971,520 brackets nested in one another, which
    // would exhaust the stack of a reader that recursed into each, and well-formed JSON whose
    // max_floor is one more than the floors it has.
    const std::string damaged[] = {
        "{\"version_num_1\":",
        "{\"which_lang\":3,\"zz\":" + std::string(std::size_t{20} << 20, '['),
        beyond_play([](World& world) { ++world.dungeon.max_floor; }),
    };
    for (const std::string& store : damaged) {
        Player player = rich_player();
        // The store already holds the rich world, which becomes the backup once the damaged text
        // is committed over it.
        player.relaunch_on(store);
        player->frames();
        EXPECT_THAT(player->machine().system.alerts,
                    ElementsAre(Field(&Alert::text, HasSubstr("continues from its backup"))))
            << store.substr(0, 30);
        player.start();
        // The name that rich_player gives its dungeon, so this is its game and not a new one.
        EXPECT_EQ(player.world().text_dungeon_name, "Test");
    }
}

TEST(Start_up, a_store_that_cannot_be_read_ends_the_game_by_name) {
    Player player;
    const std::filesystem::path store = player->machine().store.path();
    // A player who has not started a game has no save yet, so the name is free for a folder.
    std::filesystem::create_directory(store);
    player.relaunch();
    player->frames();
    EXPECT_THAT(player->machine().system.alerts,
                ElementsAre(Field(&Alert::text,
                                  HasSubstr(store.string() + ": It is a folder, where a file belongs"))));
    EXPECT_EQ(player->machine().system.exit_status, 1);
}

TEST(Saving, the_first_failure_is_said_and_each_save_tries_again) {
    Player player = rich_player();
    // While a folder has this name, saves fail and the store keeps what it held before.
    const std::filesystem::path obstacle = player->machine().store.path() += ".tmp";
    std::filesystem::create_directory(obstacle);
    player.press({"speed_go"});
    player->ticks(10);
    EXPECT_THAT(player->machine().system.alerts,
                ElementsAre(Field(&Alert::text, HasSubstr("cannot be saved"))));
    // Still the world that rich_player put there, from before the first adventurer.
    EXPECT_EQ(player.saved().adv_idd, 0);

    std::filesystem::remove(obstacle);
    player->ticks(5);
    EXPECT_GT(player.saved().adv_idd, 0);
}

TEST(Saving, a_failure_is_told_by_the_frames_that_follow_the_save) {
    Player player = rich_player();
    player.press({"btn_function", "btn_ranking", "btn_rename"});
    std::filesystem::create_directory(player->machine().store.path() += ".tmp");
    player->type("Elsewhere");
    player->key_enter();
    // The game's own frames, which do not wait for the file.
    const auto given_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (player->machine().system.alerts.empty() && std::chrono::steady_clock::now() < given_up)
        player->run_frame();
    EXPECT_THAT(player->machine().system.alerts,
                ElementsAre(Field(&Alert::text, HasSubstr("cannot be saved"))));
}

TEST(Saving, leaving_waits_for_the_save_and_tells_of_its_failure_at_once) {
    const std::function<void(Driver&)> ways_out[] = {
        [](Driver& driver) { driver.key_back(); },
        [](Driver& driver) { driver.set_background(true); },
    };
    for (const auto& leave : ways_out) {
        Player player = rich_player();
        std::filesystem::create_directory(player->machine().store.path() += ".tmp");
        leave(player.driver());
        // No frame has run since leaving, so the alert has to come from within that call.
        EXPECT_THAT(player->machine().system.alerts,
                    ElementsAre(Field(&Alert::text, HasSubstr("cannot be saved"))));
    }
}

TEST(Lifecycle, leaving_saves_only_from_the_main_screen) {
    Player player = rich_player();
    player.build(Room_kind::rock, 4, 1);
    player->set_background(true);
    EXPECT_EQ(player.saved().cell({1, 4, 1}).area_sort, Room_kind::rock);
    player->set_background(false);
    player.build(Room_kind::herb, 4, 1);
    player->key_back();
    EXPECT_EQ(player->machine().system.exit_status, 0);
    // The reference for the end of the test. None of the departures after this happens on the main
    // screen, so the store must still equal it, without the rock built at 1, 1.
    const World saved = player.saved();
    EXPECT_EQ(saved.cell({1, 4, 1}).area_sort, Room_kind::herb);

    player.relaunch();
    player.wait_for("btn_start");
    player->set_background(true);
    player->set_background(false);
    player.start();
    player.build(Room_kind::rock, 1, 1);
    player.press({"btn_function", "btn_menu", "btn_restart"});
    // With no frame after this tap, the background comes while the restart has been asked for but
    // not carried out.
    player->tap("btn_ok");
    player->set_background(true);
    player.wait_for("btn_start");
    player->key_back();
    EXPECT_TRUE(player.saved() == saved);
}

TEST(Lifecycle, returning_resumes_the_tune_of_the_moment_and_no_ticks_under_a_panel) {
    Player player = rich_player();
    const auto tune_on_return = [&] {
        player->set_background(true);
        player->frames(60);
        EXPECT_EQ(player.music(), "");
        player->set_background(false);
        return player.music();
    };
    player.press({"speed_gogo", "area_1_1"});
    EXPECT_EQ(tune_on_return(), "sud_speed_up");
    player->frames(60);
    // The game is at its highest speed, so only the open panel can have kept the count at 0.
    EXPECT_EQ(player->game().tick_count(), 0);

    player.press({"btn_cancel", "speed_stop"});
    // This score earns a reward, whose jingle silences the tune from the next frame.
    player.world().dungeon.dungeon_score = 21;
    player->frames();
    EXPECT_EQ(player.music(), "") << "the jingle plays";
    EXPECT_EQ(tune_on_return(), "sud_dungeon");

    player.restart();
    EXPECT_EQ(tune_on_return(), "sud_op");
}

TEST(Lifecycle, around_a_jingle_the_tune_that_was_playing_or_about_to_comes_back) {
    // One frame falls within the jingle and 60 go past its end, so the two counts put leaving and
    // returning on either side of it. Where both are 1 the jingle is still on at the return, and
    // silence is right.
    const struct {
        const char* when;
        int frames_before;
        bool speeds_up_again;
        int frames_away;
        const char* tune;
    } trips[] = {
        {"after the jingle", 60, false, 1, "sud_dungeon"},
        {"over its end", 1, false, 60, "sud_dungeon"},
        {"within it", 1, false, 1, ""},
        {"within it, under a new speed-up", 1, true, 1, "sud_speed_up"},
    };
    for (const auto& trip : trips) {
        SCOPED_TRACE(trip.when);
        Player player = rich_player();
        player.world().show_hint_yn = false;
        player.press({"speed_gogo"});
        player.world().dungeon.dungeon_score = 21;
        player->frames(trip.frames_before);
        // No frame runs after this tap, so the new speed-up is pending when the game goes to the
        // background.
        if (trip.speeds_up_again)
            player.tap("speed_gogo");
        player->set_background(true);
        player->frames(trip.frames_away);
        player->set_background(false);
        EXPECT_EQ(player.music(), trip.tune);
        player->frames(60);
        EXPECT_EQ(player.music(), "sud_dungeon");
    }
}

TEST(Messages, a_reward_is_credited_at_its_notice_but_saved_before) {
    Player player = rich_player();
    const int bones = player.world().bone_num.get();
    player.world().dungeon.dungeon_score = 21;
    player->frames();
    // The notice is still unread. The running game has yet to be credited, but the save already
    // counts the reward, so quitting now would not lose it.
    player->set_background(true);
    EXPECT_EQ(player.world().bone_num.get(), bones);
    EXPECT_EQ(player.saved().bone_num.get(), bones + 20000);

    player->set_background(false);
    EXPECT_EQ(player.read_messages().back(), player.lang().text_hint_get_resource[1] + "+20000");
    EXPECT_EQ(player.world().bone_num.get(), bones + 20000);
    // Reading the notice adds the 20000 to the world and not a second time to the save.
    EXPECT_EQ(player.saved().bone_num.get(), bones + 20000);
    // The 20k of the reward on top of the 1000k that the rich world starts with.
    EXPECT_TRUE(player.sees("1020k"));
}

TEST(Messages, the_thumb_scrolls_a_long_text_to_its_end) {
    Player player = rich_player();
    const Shell& shell = player->game().shell();
    shell.messages.Msg_free.show_message(std::string(30, '\n') + "end");
    player->frames();
    const Text_field& field = *player->texts().back();
    const Point thumb = player->controls().front().spot;
    // Drags to the foot of the stage, beyond the thumb's track, so the scroll has to stop at its
    // maximum.
    player->drag(thumb, {thumb.x, s_height});
    EXPECT_GT(field.max_scroll(), 20);
    EXPECT_EQ(field.scroll(), field.max_scroll());
}

TEST(Messages, a_second_effect_explanation_replaces_the_first) {
    Player player = rich_player();
    player.press(
        {"area_1_1", "btn_arrow_r", "btn_arrow_r", "btn_arrow_r", "btn_arrow_r", "btn_arrow_r", "room_14"});
    // Two taps with no frame between them, so the second explanation is asked for before the first
    // has been shown, and one message is left to read.
    player->tap("flo_effect01");
    player->tap("flo_effect04");
    EXPECT_THAT(player.read_messages(), ElementsAre(player.lang().text_effect[4]));
}

} // namespace
} // namespace quarnel
