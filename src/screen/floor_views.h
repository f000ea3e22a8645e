/*
 * Joins board, tabs and list under one node that is also the listener the simulation reports to.
 * Reports on a slot, bar or dot go straight to the view that draws it. A taken stair is only
 * recorded until tick_played acts on it, and a tapped tab likewise waits for change_floor.
 */
#pragma once

#include "platform/node.h"
#include "screen/adv_stat_click.h"
#include "screen/floor_tabs.h"
#include "screen/room_board.h"
#include "simulation/listener.h"

#include <optional>

namespace quarnel {

class Game_speed;

/// The three views of the shown floor (board, tabs and adventurer list), kept in step with the tick.
class Floor_views : public Node, public Listener {
public:
    Floor_views(Shell& shell, Game_speed& speed, std::function<void(Place)> cell_tapped);

    /// Switches to the floor whose tab has been tapped, if one has.
    void change_floor();
    /// Draws the board and the tabs anew.
    void redraw();
    // redraw leaves the list out, so a change of the floor or of its people needs this call as
    // well.
    void refresh_list() { list_.refresh_floor_adv_stat(); }

private:
    // Both ends are kept because the window of tabs moves differently for a climb and a descent.
    struct Stair_taken {
        int from;
        int to;
    };

    void choose_floor(int floor);

    // These overrides are private: the simulation reaches them through its Listener, and other
    // code cannot call them on a Floor_views.
    void show_adv_slot(Place at, int slot, int pro, bool followed) override {
        board_.show_adv_slot(at, slot, pro, followed);
    }
    void clear_adv_slot(Place at, int slot) override { board_.clear_adv_slot(at, slot); }
    void show_adv_dead(Place at, int slot) override { board_.show_adv_dead(at, slot); }
    void show_adv_light(Place at, int slot) override { board_.show_adv_light(at, slot); }
    void set_creature_bar(int index, bool alive, double fraction) override {
        board_.set_creature_bar(index, alive, fraction);
    }
    void set_device_bar(Device_kind kind, int index, double fraction) override {
        board_.set_device_bar(kind, index, fraction);
    }
    void set_doggy_point(Doggy_kind kind, int index, bool alive) override {
        board_.set_doggy_point(kind, index, alive);
    }
    void set_room_bar(Place at, double fraction) override { board_.set_room_bar(at, fraction); }
    void show_room_broken(Place at) override { board_.show_room_broken(at); }
    void show_floor_dot(int floor, int position) override { tabs_.set_floor_dot(floor, position, true); }
    void hide_floor_dot(int floor, int position) override { tabs_.set_floor_dot(floor, position, false); }
    // A second stair in the same tick would replace the first, both ends together.
    void follow_to_floor(int from, int to) override { stair_taken_ = {from, to}; }

    void play(Tick_sound sound) override;
    void set_trace_adv() override;
    void show_hint(Hint hint) override;
    void show_reward(Reward reward) override;
    void upgrade_change_bg() override;
    void acc_time_changed() override;
    void tick_played() override;
    void save_game() override;

    Shell& shell_;
    Game_speed& speed_;
    Room_board& board_;
    Floor_tabs& tabs_;
    Adv_stat_click& list_;
    // Empty unless a tab has been tapped since change_floor last ran; a later tap replaces an
    // earlier one.
    std::optional<int> chosen_floor_;
    std::optional<Stair_taken> stair_taken_; ///< By the followed adventurer, in this tick.
    bool drawn_in_mid_tick_ = false;
};

} // namespace quarnel
