/*
 * Applies what ticks and taps ask of the views, some of it at once and some held back.
 * choose_floor only stores a floor, which change_floor later makes the shown one. Stairs and
 * drawings from the middle of a tick are noted and settled in tick_played, which redraws if need
 * be and then refreshes the list, the resources and the banked time.
 */
#include "screen/floor_views.h"

#include "screen/game_speed.h"
#include "shell/shell.h"

#include <utility>

namespace quarnel {
namespace {

Sound sound_of(Tick_sound sound) {
    switch (sound) {
    case Tick_sound::battle: return Sound::normal_atk_sound;
    case Tick_sound::trap: return Sound::trap_sound;
    case Tick_sound::creature_dead: return Sound::creature_dead_sound;
    case Tick_sound::man_dead: return Sound::man_dead_sound;
    case Tick_sound::room_atk: return Sound::room_atk_sound;
    case Tick_sound::room_break: return Sound::room_break_sound;
    case Tick_sound::teleport: return Sound::teleport_sound;
    case Tick_sound::recover: return Sound::manyhappen_sound;
    // Leaves the switch for the shared return below, which also keeps the function from running
    // off its end.
    case Tick_sound::magic_trap: break;
    }
    return Sound::magic_trap_sound;
}

} // namespace

Floor_views::Floor_views(Shell& shell, Game_speed& speed, std::function<void(Place)> cell_tapped)
    : shell_(shell), speed_(speed), board_(add<Room_board>(shell, std::move(cell_tapped))),
      tabs_(add<Floor_tabs>(shell, [this](int floor) { choose_floor(floor); })),
      list_(add<Adv_stat_click>(shell)) {}

void Floor_views::choose_floor(int floor) {
    shell_.play(Sound::system_sound);
    shell_.world.trace_idd = 0;
    chosen_floor_ = floor;
}

void Floor_views::change_floor() {
    if (!chosen_floor_)
        return;
    // Taking the choice empties it, so one tap switches once. now_floor has to be set before the
    // views draw, as they read it from the world.
    shell_.world.dungeon.now_floor = *std::exchange(chosen_floor_, std::nullopt);
    redraw();
    refresh_list();
}

void Floor_views::redraw() {
    board_.show_dungeon();
    tabs_.show_floor_tab();
}

void Floor_views::play(Tick_sound sound) {
    shell_.play(sound_of(sound));
}

void Floor_views::set_trace_adv() {
    redraw();
    refresh_list();
    drawn_in_mid_tick_ = true;
}

void Floor_views::show_hint(Hint hint) {
    shell_.show_hint(hint);
}

void Floor_views::show_reward(Reward reward) {
    shell_.messages.Msg_get_item.show_message(reward);
}

void Floor_views::upgrade_change_bg() {
    shell_.sud.upgrade_change_bg();
}

void Floor_views::acc_time_changed() {
    shell_.acc_time_changed.emit();
}

void Floor_views::tick_played() {
    if (stair_taken_) {
        // Without this switch, refresh_list would look for the followed adventurer on the floor
        // just left, not find them and stop following.
        shell_.world.dungeon.now_floor = stair_taken_->to;
        tabs_.follow(stair_taken_->from, stair_taken_->to);
    }
    // A drawing made in mid-tick may show an adventurer who has been removed since.
    if (stair_taken_ || drawn_in_mid_tick_)
        redraw();
    stair_taken_.reset();
    drawn_in_mid_tick_ = false;

    refresh_list();
    shell_.refresh_resource();
    speed_.spend_banked_time();
}

void Floor_views::save_game() {
    shell_.save_game();
}

} // namespace quarnel
