#include "screen/game_speed.h"

#include "shell/shell.h"

namespace quarnel {

void Game_speed::speed_stop() {
    shell_.play(Sound::system_sound);
    speed_run_yn_ = false;
    end_fast_mode();
}

void Game_speed::speed_go() {
    shell_.play(Sound::system_sound);
    speed_run_yn_ = true;
    end_fast_mode();
}

void Game_speed::speed_gogo() {
    if (shell_.world.banked_time.empty())
        return shell_.show_hint(Hint::have_no_acc_time);
    speed_run_yn_ = true;
    speed_x_ = fast_pace;
    shell_.sud.play_music(Music::speed_up_sound);
}

void Game_speed::end_fast_mode() {
    if (!speed_up_yn())
        return;
    speed_x_ = usual_pace;
    shell_.sud.play_music(Music::dungeon);
}

bool Game_speed::tick_due(bool held) {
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

} // namespace quarnel
