#pragma once

#include "driver/driver.h"
#include "support/temp_folder.h"

#include <initializer_list>
#include <memory>

namespace quarnel {

/// Someone playing the real game by taps, with a saved game of their own.
class Player {
public:
    /// Launches the game, which is then at its logo.
    explicit Player(std::string locale = "en", std::uint64_t seed = 1);

    Driver* operator->() { return driver_.get(); }
    Driver& driver() { return *driver_; }
    World& world() { return driver_->world(); }
    const Lang& lang() { return driver_->game().shell().lang; }

    /// Ends the game as a crash would, without a save, and launches it again.
    void relaunch();
    /// Launches the game again on a store that holds this text, or this world.
    void relaunch_on(const std::string& json);
    void relaunch_on(const World& world);
    /// Goes on to the main screen, and reads what it says.
    void start(int level = 2);
    /// Runs frames until a control can be tapped.
    void wait_for(std::string_view control);

    /// Taps a control by its name, or by one of the nicknames in player.cpp. It runs no frame.
    void tap(std::string_view control);
    /// Where a control lies, in stage units; it goes by name or nickname as for a tap.
    Rect bounds_of(std::string_view control);
    /// Taps each control in turn, reading any messages before it and running a frame after it.
    void press(std::initializer_list<std::string_view> controls);
    /// Dismisses every message, and gives their texts in the order in which they were read.
    std::vector<std::string> read_messages();
    /// The same, for the hints among them.
    std::vector<Hint> read_hints();

    /// Builds on the shown floor through the grid and the room's page. A setup board stays open.
    void build(Room_kind kind, int x, int y);
    /// Goes through the game menu as far as the title.
    void restart();

    bool sees(std::string_view text);
    /// Whether nothing lies over the main screen.
    bool on_bare_main_screen();
    /// What the store holds.
    World saved();
    std::vector<std::string> effects() { return driver_->machine().audio.take_effects(); }
    /// The tunes that are playing, such as "sud_op".
    std::string music();

private:
    Stage::Control find(std::string_view control);

    std::unique_ptr<Temp_folder> folder_ = std::make_unique<Temp_folder>();
    Driver::Options options_;
    std::unique_ptr<Driver> driver_;
};

/// A player on the main screen of a stopped game in which nothing is locked, short or left to explain.
Player rich_player(std::string locale = "en");

} // namespace quarnel
