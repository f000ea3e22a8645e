/*
 * Turns sounds and tunes into symbols for the audio platform and keeps one channel for music and
 * one for the latest effect. Every tune goes through start, which stops the one before. play_music
 * also records the tune in `called_for_`, while the background handler calls start directly, so
 * that the record survives and the tune can begin again on return. A level-up runs through a
 * timer: silence and jingle first, then the dungeon tune.
 */
#include "shell/sud.h"

#include "model/world.h"
#include "platform/clock.h"
#include "platform/lifecycle.h"

namespace quarnel {
namespace {

constexpr std::chrono::milliseconds jingle_time{2000};

std::string_view symbol_of(Sound sound) {
    switch (sound) {
    case Sound::system_sound: return "sud_system";
    case Sound::ok_sound: return "sud_ok";
    case Sound::cancel_sound: return "sud_cancel";
    case Sound::hint_sound: return "sud_hint";
    case Sound::manyhappen_sound: return "sud_manyhappen";
    case Sound::dungeon_upgrade_sound: return "sud_dungeon_upgrade";
    // These two sounds share one symbol.
    case Sound::normal_atk_sound:
    case Sound::room_atk_sound: return "sud_normal_atk";
    case Sound::trap_sound: return "sud_trap";
    case Sound::creature_dead_sound: return "sud_creature_dead";
    case Sound::man_dead_sound: return "sud_man_dead";
    case Sound::room_break_sound: return "sud_room_break";
    case Sound::teleport_sound: return "sud_teleport";
    case Sound::magic_trap_sound: return "sud_magic_trap";
    case Sound::happen_sound: return "sud_happen";
    }
    return {};
}

/// Empty for silence.
std::string_view symbol_of(Music music, int now_bg) {
    switch (music) {
    case Music::none: return {};
    case Music::op_sound: return "sud_op";
    case Music::intro_sound: return "sud_intro";
    // Any `now_bg` but 1 or 2 gives an empty symbol, which start treats as silence.
    case Music::dungeon: return now_bg == 1 ? "sud_dungeon" : now_bg == 2 ? "sud_dungeon_2" : "";
    case Music::speed_up_sound: return "sud_speed_up";
    }
    return {};
}

} // namespace

double volume_of(int setting) {
    // Without the cast, integer division would give 0 for every setting from 0 to just below the
    // maximum.
    return static_cast<double>(setting) / max_volume;
}

Sud::Sud(Platform platform, const World& world) : platform_(platform), world_(world) {
    // Relies on happen_sound being the last enumerator: a sound added after it would not be
    // prepared here.
    for (int sound = 0; sound <= number_of(Sound::happen_sound); ++sound)
        platform.audio.prepare_effect(symbol_of(Sound{sound}));
    deactivated_ = platform.lifecycle.deactivated.listen([this] { start(Music::none); });
    activated_ = platform.lifecycle.activated.listen([this] { start(called_for_); });
}

void Sud::play(Sound sound) {
    // An effect called for in the background is dropped, not kept for later, and `sc_1_` stays as
    // it was.
    if (platform_.lifecycle.active())
        sc_1_ = platform_.audio.play_effect(symbol_of(sound), volume_of(world_.vocontrol_sound));
}

void Sud::play_sample() {
    platform_.audio.stop(sc_1_);
    play(Sound::manyhappen_sound);
}

void Sud::play_music(Music music) {
    called_for_ = music;
    start(music);
}

void Sud::stop_music() {
    // The timer goes first, or play_new_bg would start the dungeon tune after the music was
    // stopped.
    jingle_timer_.reset();
    change_music_yn_ = false;
    play_music(Music::none);
}

void Sud::apply_music_volume() {
    platform_.audio.set_volume(bg_sc_, volume_of(world_.vocontrol_music));
}

void Sud::upgrade_change_bg() {
    // A second level-up during the jingle neither plays it again nor puts off the tune that is
    // due.
    if (change_music_yn_)
        return;
    // This also sets `called_for_` to none, so a return from the background during the jingle
    // brings no tune back.
    play_music(Music::none);
    play(Sound::dungeon_upgrade_sound);
    change_music_yn_ = true;
    jingle_timer_ = platform_.clock.after(jingle_time, [this] { play_new_bg(); });
}

void Sud::play_new_bg() {
    change_music_yn_ = false;
    // If the game is in the background when the timer fires, start stays silent, but the tune is
    // recorded and begins on return.
    play_music(Music::dungeon);
}

void Sud::start(Music music) {
    platform_.audio.stop(bg_sc_);
    const std::string_view symbol = symbol_of(music, world_.now_bg);
    // `now_bg` was read just above, so a change of it is heard at the next start, not in a tune
    // already playing.
    const bool audible = !symbol.empty() && platform_.lifecycle.active();
    bg_sc_ = audible ? platform_.audio.play_tune(symbol, volume_of(world_.vocontrol_music)) : Channel::idle;
}

} // namespace quarnel
