#pragma once

#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/signal.h"

namespace quarnel {

struct World;

enum class Sound {
    system_sound,
    ok_sound,
    cancel_sound,
    hint_sound,
    manyhappen_sound,
    dungeon_upgrade_sound,
    normal_atk_sound,
    trap_sound,
    creature_dead_sound,
    man_dead_sound,
    room_atk_sound,
    room_break_sound,
    teleport_sound,
    magic_trap_sound,
    happen_sound,
};

enum class Music {
    none,
    op_sound,
    intro_sound,
    dungeon, ///< Whichever of the two dungeon tunes the world's `now_bg` names.
    speed_up_sound,
};

/// From 0 to 1, for one of the volume settings.
double volume_of(int setting);

/// Plays the effects and one tune at a time, at the volumes that the world holds. It falls silent
/// while the game is in the background.
class Sud {
public:
    Sud(Platform platform, const World& world);

    void play(Sound sound);
    /// Cuts the last effect short and plays a sample of the effects volume.
    void play_sample();

    /// Starts a tune from its beginning, in place of any other.
    void play_music(Music music);
    /// Silences the music, and drops a pending change of tune.
    void stop_music();
    /// Gives the tune that is playing the world's music volume.
    void apply_music_volume();
    /// The level-up jingle, after which the dungeon tune starts again.
    void upgrade_change_bg();

private:
    void start(Music music);
    void play_new_bg();

    Platform platform_;
    const World& world_;
    Music called_for_ = Music::none; ///< What to play on returning from the background.
    Channel bg_sc_ = Channel::idle;
    Channel sc_1_ = Channel::idle;
    bool change_music_yn_ = false;
    Subscription jingle_timer_;
    Subscription activated_;
    Subscription deactivated_;
};

} // namespace quarnel
