#pragma once

#include "model/dice.h"
#include "model/world.h"
#include "platform/platform.h"
#include "shell/lang.h"
#include "shell/message_layers.h"
#include "shell/pictures.h"
#include "shell/saved_game.h"
#include "shell/sud.h"

namespace quarnel {

/// What every screen and panel works with: the world, and the texts, pictures, sounds and message
/// layers through which it is shown. It lays out the stage, and empties it again when it ends.
class Shell {
public:
    Shell(Platform platform, World& world, Dice& dice);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    ~Shell();

    void play(Sound sound) { sud.play(sound); }
    void show_hint(Hint hint) { messages.Msg.show_message(hint); }
    /// Pushes the hints, so that the last is read first, unless this occasion has come before.
    void show_hints_once(Sp_event occasion, std::initializer_list<Hint> hints);

    /// Caps the four resources and has the resource board show them.
    void refresh_resource();
    /// Saves the whole game, with the rewards whose notices are still up. Its text and file are made
    /// meanwhile, after those of a save still under way, and a failure is told in the first frame after its
    /// file is given up.
    void save_game();
    /// Waits until the latest save is written, and tells of a failure: for a process that may end before
    /// another frame.
    void finish_saving();
    /// Says a text of the language in force on stderr and in a message box of its own.
    void alert(std::string text);

    Platform platform;
    World& world;
    Dice& dice;
    Saved_game saved_game;
    Lang lang;
    Sud sud;
    Pictures pictures;
    const Other_pic& pic = pictures.other;

    /// Holds the screen being shown, beneath the messages.
    Node& screens;
    Message_layers& messages;

    /// The player has confirmed a restart, which begins on the next frame.
    bool restart_on = false;

    Signal resources_changed;
    /// For whoever changes the banked time to emit, so that the toolbar's clock follows.
    Signal acc_time_changed;

private:
    void tell(const std::optional<Save_notice>& failure);

    Subscription saves_checked_;
};

} // namespace quarnel
