#pragma once

#include "model/world.h"
#include "platform/shapes.h"

#include <map>

namespace quarnel {

class Fill_bar;
class Shell;

/// The 5 by 5 cells of the shown floor. It is drawn whole from the world, and between two drawings
/// changes only as the tick reports; a report of something that is not drawn changes nothing.
class Room_board : public Node {
public:
    Room_board(Shell& shell, std::function<void(Place)> cell_tapped);

    void show_dungeon();

    void show_adv_slot(Place at, int slot, int pro, bool followed);
    void clear_adv_slot(Place at, int slot) { show_adv_slot(at, slot, nobody, false); }
    void show_adv_dead(Place at, int slot);
    void show_adv_light(Place at, int slot);
    void set_creature_bar(int index, bool alive, double fraction);
    void set_device_bar(Device_kind kind, int index, double fraction);
    void set_doggy_point(Doggy_kind kind, int index, bool alive);
    void set_room_bar(Place at, double fraction);
    void show_room_broken(Place at);

private:
    /// The class whose picture shows nothing.
    static constexpr int nobody = 0;

    struct Adv_slot {
        Bitmap* ring = nullptr;
        Bitmap* picture = nullptr;
    };

    struct Cell {
        Node* node = nullptr;
        Fill_bar* room_bar = nullptr;
        Node* creatures = nullptr;
        Numbered<Adv_slot, slots_per_cell> slots;
        Node* gauges = nullptr; ///< The device bars and doggy points.
    };

    void add_cell(Place at);
    void add_adv_slots(Cell& cell);
    void add_creatures();
    void add_devices();
    void add_doggies();
    Fill_bar& add_small_bar(Node& parent, double centre_x, double top);

    bool is_shown(Place at) const;
    Cell& cell_at(Place at) { return cells_[at.x][at.y]; }

    Shell& shell_;
    std::function<void(Place)> cell_tapped_;
    Numbered<Numbered<Cell, dungeon_height>, dungeon_width> cells_;
    // By index in the world's lists.
    std::map<int, Fill_bar*> creature_bars_;
    By_device_kind<std::map<int, Fill_bar*>> device_bars_;
    By_doggy_kind<std::map<int, Bitmap*>> doggy_points_;
};

} // namespace quarnel
