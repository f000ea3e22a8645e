// What the main screen shows and plays of the adventurers' doings.

#include "actions/items.h"
#include "game/player.h"
#include "platform/shapes.h"
#include "screen/floor_views.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quarnel {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Searches depth first and returns the first Floor_views as the Listener that it also is, or null
// if the tree holds none.
Listener* listener_under(Node& node) {
    if (auto* views = dynamic_cast<Floor_views*>(&node))
        return views;
    for (const auto& child : node.children())
        if (Listener* found = listener_under(*child))
            return found;
    return nullptr;
}

/// A running game with this many adventurers on its one floor, and no more to come.
Player player_with_guests(int count) {
    Player player = rich_player();
    World& world = player.world();
    world.unlock_event_arr.entries.fill(1);
    world.dungeon.dungeon_reputation = 500;
    world.limit_adv = count;
    player.press({"speed_go"});
    // The bound of 100 ticks keeps the test from hanging if the guests fail to come.
    for (int tick = 0; tick < 100 && std::ssize(world.adv.adv_arr) < count; ++tick) {
        player->ticks(1);
        // Done after every tick, as guests arrive on different ticks and each needs the value from
        // the start.
        for (qn_advanturer& guest : world.adv.adv_arr)
            guest.sati_point = 10'000;
    }
    // An ASSERT cannot stand here, as it returns without a value, so a caller still gets the
    // player if too few have come.
    EXPECT_EQ(std::ssize(world.floor_people_no_arr[1]), count);
    world.limit_adv = 0;
    return player;
}

TEST(Floor_views, each_event_of_a_tick_and_the_jingle_play_their_own_recording) {
    const std::pair<Tick_sound, const char*> recordings[] = {
        {Tick_sound::battle, "sud_normal_atk"},           {Tick_sound::trap, "sud_trap"},
        {Tick_sound::creature_dead, "sud_creature_dead"}, {Tick_sound::man_dead, "sud_man_dead"},
        {Tick_sound::room_atk, "sud_normal_atk"},         {Tick_sound::room_break, "sud_room_break"},
        {Tick_sound::teleport, "sud_teleport"},           {Tick_sound::recover, "sud_manyhappen"},
        {Tick_sound::magic_trap, "sud_magic_trap"},
    };
    Player player = rich_player();
    Listener* listener = listener_under(player->game().shell().screens);
    ASSERT_NE(listener, nullptr);
    for (const auto& [event, recording] : recordings) {
        // The reading after each event must hold exactly one sound, so an event that played
        // nothing or played twice would show. Battle and room_atk share a recording.
        listener->play(event);
        EXPECT_THAT(player.effects(), ElementsAre(recording));
    }

    player.world().show_hint_yn = false;
    player.world().dungeon.dungeon_score = 21;
    player->frames();
    EXPECT_THAT(player.effects(), ElementsAre("sud_dungeon_upgrade"));
}

int count_pictures(const Node& node, const Picture& picture) {
    const auto* bitmap = dynamic_cast<const Bitmap*>(&node);
    // Counts the node itself without asking whether it is visible, but skips hidden children with
    // all that is below them.
    int count = bitmap && bitmap->picture() == picture ? 1 : 0;
    for (const auto& child : node.children())
        if (child->visible())
            count += count_pictures(*child, picture);
    return count;
}

TEST(Floor_views, one_who_leaves_in_the_tick_of_a_theft_does_not_stay_on_the_board) {
    Player player = player_with_guests(2);
    World& world = player.world();
    // The first has left its slot by the time that the second steals, but is not yet off the list.
    qn_advanturer& leaver = world.adv.adv_arr[0];
    qn_advanturer& thief = world.adv.adv_arr[1];
    leaver.stat = Adv_state::fled;
    // Gives the two different portraits; with the same one, the thief's would be counted as the
    // leaver's.
    leaver.pro = thief.pro + 1;
    thief.eq = 0;
    const Shell& shell = player->game().shell();
    // Copied before the tick, because the tick may take the leaver off the list and the reference
    // must not be used after that.
    const Picture portrait = shell.pictures.advanturer_pic_arr[leaver.pro];
    int item = 0;
    // Puts an item on every place of the floor, so the thief finds something to steal wherever it
    // stands.
    for (const Place at : places_on(1)) {
        world.equipment.eq_stat_arr[++item].have_yn = true;
        check_equip(world, item, at);
    }

    player->ticks(1);
    // Other hints may come in the same tick, so only the presence of this one is asked for.
    EXPECT_THAT(player.read_hints(), Contains(Hint::eq_stolen));
    EXPECT_EQ(count_pictures(shell.screens, portrait), 0);
}

TEST(Floor_views, the_list_pages_by_seven_and_stays_with_whoever_is_followed) {
    Player player = player_with_guests(9);
    player.press({"speed_stop"});
    World& world = player.world();
    const std::vector<int> people = world.floor_people_no_arr[1];
    // Turns the page, follows whoever is in the first row to learn the id, then taps the row again
    // to stop following. Without that second tap the list would stay with this guest and the next
    // arrow would not turn it.
    const auto first_row_after = [&](const char* arrow) {
        player.press({arrow, "adv_1"});
        const int idd = world.trace_idd;
        player.press({"adv_1"});
        return idd;
    };
    // Nine guests make a page of seven and a page of two, so the second page begins with
    // people.at(7). An arrow at either end leaves the page as it is.
    EXPECT_EQ(first_row_after("adv_page_up"), people.at(0));
    EXPECT_EQ(first_row_after("adv_page_down"), people.at(7));
    EXPECT_EQ(first_row_after("adv_page_down"), people.at(7)) << "there is no third page";
    EXPECT_EQ(first_row_after("adv_page_up"), people.at(0));

    // This time the guest is still followed when the arrow is tapped, so the first page stays.
    player.press({"adv_2"});
    EXPECT_EQ(first_row_after("adv_page_down"), people.at(0));
}

TEST(Floor_views, the_info_bar_shows_no_less_than_0_hit_points) {
    Player player = player_with_guests(1);
    player.press({"speed_stop"});
    qn_advanturer& guest = player.world().adv.adv_arr.at(0);
    guest.hp = -13;
    player.press({"adv_1"});
    EXPECT_TRUE(player.sees(fmt::format("0/{}", guest.max_hp)));
    // Only the display stops at 0; the value in the world must stay as it was.
    EXPECT_EQ(guest.hp, -13);
}

} // namespace
} // namespace quarnel
