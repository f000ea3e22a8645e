/*
 * Counts frames into ticks and ties the pace to the music, the banked time and the key in force. A
 * speed-up has no flag of its own: it is on while speed_x_ equals fast_pace. Changes go through
 * set_speed, which compares the key in force before and after and emits key_changed if they
 * differ.
 */
#include "screen/game_speed.h"

#include "shell/shell.h"

namespace quarnel {

void Game_speed::speed_stop() {
    shell_.play(Sound::system_sound);
    set_speed(false, calm_pace());
}

void Game_speed::speed_go() {
    shell_.play(Sound::system_sound);
    set_speed(true, calm_pace());
}

void Game_speed::speed_gogo() {
    if (shell_.world.banked_time.empty())
        return shell_.show_hint(Hint::have_no_acc_time);
    set_speed(true, fast_pace);
    // Even a speed-up that runs already starts its tune again.
    shell_.sud.play_music(Music::speed_up_sound);
}

void Game_speed::end_fast_mode() {
    set_speed(speed_run_yn_, calm_pace());
}

bool Game_speed::tick_due(bool held) {
    // A held or stopped frame is not counted, but the count so far is kept. Should the pace drop
    // from 24 to 12 at a count of 20, the next frame counts 21 and a tick is due at once.
    if (held || !speed_run_yn_ || ++speed_timer_ < speed_x_)
        return false;
    speed_timer_ = 0;
    return true;
}

void Game_speed::spend_banked_time() {
    if (!speed_up_yn())
        return;
    World& world = shell_.world;
    world.banked_time.refresh_acc_time(0, 0, -1);
    shell_.acc_time_changed.emit();
    if (!world.banked_time.empty())
        return;
    if (world.show_hint_yn)
        shell_.show_hint(Hint::have_no_acc_time);
    end_fast_mode();
}

Speed_key Game_speed::in_force() const {
    if (!speed_run_yn_)
        return Speed_key::stop;
    return speed_up_yn() ? Speed_key::fast : Speed_key::play;
}

void Game_speed::set_speed(bool speed_run_yn, int speed_x) {
    const Speed_key was = in_force();
    // Has to be worked out before speed_x_ is overwritten, as speed_up_yn goes by that field.
    const bool speed_up_ends = speed_up_yn() && speed_x != fast_pace;
    speed_run_yn_ = speed_run_yn;
    speed_x_ = speed_x;
    if (speed_up_ends)
        shell_.sud.play_music(Music::dungeon);
    if (in_force() != was)
        key_changed.emit();
}

} // namespace quarnel
