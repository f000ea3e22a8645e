#pragma once

#include "simulation/simulation.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace quarnel {

/// Writes down what the rules report.
class Recorder : public Listener {
public:
    std::vector<std::string> views;
    std::vector<Tick_sound> sounds;
    std::vector<int> hints;
    std::vector<Reward> rewards;
    int jingles = 0;

    void show_adv_slot(Place at, int slot, int pro, bool followed) override;
    void clear_adv_slot(Place at, int slot) override;
    void show_adv_dead(Place at, int slot) override;
    void show_adv_light(Place at, int slot) override;
    void set_creature_bar(int index, bool alive, double fraction) override;
    void set_device_bar(Device_kind kind, int index, double fraction) override;
    void set_doggy_point(Doggy_kind kind, int index, bool alive) override;
    void set_room_bar(Place at, double fraction) override;
    void show_room_broken(Place at) override;
    void show_floor_dot(int floor, int position) override;
    void hide_floor_dot(int floor, int position) override;
    void follow_to_floor(int from, int to) override;
    void set_trace_adv() override { views.emplace_back("trace"); }
    void save_game() override { views.emplace_back("save"); }
    void play(Tick_sound sound) override { sounds.push_back(sound); }
    void show_hint(Hint hint) override { hints.push_back(number_of(hint)); }
    void show_reward(Reward reward) override { rewards.push_back(reward); }
    void upgrade_change_bg() override { ++jingles; }
};

/// A cell of the first floor with rock all round, so that whoever is put there meets its room in every tick.
constexpr Place pit{1, 3, 5};

/// A new game with no resources, no newcomers, and dice that fail every chance.
struct Arena {
    Arena();

    World world;
    Dice dice;
    Recorder heard;
    Simulation simulation{world, dice, heard};

    /// Afterwards `heard` holds the reports of the last tick alone.
    void tick(int count = 1);

    // These cost nothing.

    void build(Room_kind kind, Place at = pit);
    void lay(int item, Place at = pit);
    /// A creature of the first kind: 80 hit points, attack 10 and defence 10.
    qn_creature& hire(Place at = pit, int order = 1);
    /// Of level 1, with 100 hit points, attack 20, defence 12 and a satisfaction target of 15.
    qn_advanturer& admit(int pro = 1, Place at = pit);

    /// Builds a room in the pit and charges its devices, which it gives.
    std::vector<Device>& charged(Room_kind kind);

    void set_effect(Effect effect, int value) { world.cell(pit).floor_effects[effect] = value; }
    void set_wealth(const Cost& amounts);
    Cost wealth() const;
};

} // namespace quarnel
