/*
 * Draws the dungeon floor on show as a grid of cells, and keeps pointers to the parts that change
 * during play. show_dungeon builds it all from the world: first the cells, then the creatures,
 * devices, doggies and adventurers, which go into layers and slots that the cells provide. The
 * small setters then change pictures and bar lengths through those pointers. The pointers hold
 * until the next show_dungeon, which clears the nodes and the maps together.
 */
#include "screen/room_board.h"

#include "shell/shell.h"
#include "shell/text.h"
#include "simulation/bars.h"
#include "widgets/fill_bar.h"
#include "widgets/parts.h"

#include <fmt/core.h>

namespace quarnel {
namespace {

constexpr Size cell_size{104, 73};
// One unit more than the cell each way, which leaves a gap for the picture beneath. The first
// column covers 1 to 105 and the second starts at 1 + 105 = 106.
constexpr Size cell_pitch{105, 74};

// Places within a cell.
constexpr Rect label_box{-2, -2, 38, 22}; // larger than its plate, which covers only the figures
constexpr Point item_place{41, 1};
constexpr Point first_slot{65, -1};
constexpr Size slot_pitch{19, 13.5};
constexpr int slots_per_column = 5;
constexpr double creature_scale = 0.4;
constexpr double creature_top = 28;
constexpr double creature_bar_top = 61;
constexpr double gauge_top = 67;
constexpr double point_pitch = 6;

/// The x of the middle of what stands in a room: alone in the centre, or first or second of two.
double centre_of(const Fittings& fittings, int order) {
    // A kennel counts as one thing, however many doggies it holds. One creature slot and one
    // device make two, so order 1 stands at 20 and order 2 at 52; a lone device stands at 40
    // whatever its order.
    const int things = fittings.creature_slots + fittings.device_count + (fittings.kennel ? 1 : 0);
    return things < 2 ? 40 : order == 1 ? 20 : 52;
}

} // namespace

Room_board::Room_board(Shell& shell, std::function<void(Place)> cell_tapped)
    : shell_(shell), cell_tapped_(std::move(cell_tapped)) {
    set_position({125, 40});
    show_dungeon();
}

void Room_board::show_dungeon() {
    clear();
    // The maps point at nodes of the drawing just cleared, so they are emptied with it. Otherwise
    // a report for something no longer shown would find a stale pointer.
    creature_bars_.clear();
    device_bars_ = {};
    doggy_points_ = {};

    // It shows between the cells, as their separator lines.
    add_picture(*this, shell_.pic.area_under_board_pic);
    const World& world = shell_.world;
    // The cells come first, because everything below is placed through the pointers that add_cell
    // stores.
    for (const Place at : places_on(world.dungeon.now_floor))
        add_cell(at);
    add_creatures();
    add_devices();
    add_doggies();
    for (const qn_advanturer& adventurer : world.adv.adv_arr)
        if (is_shown(adventurer.at))
            show_adv_slot(adventurer.at, adventurer.at_order, adventurer.pro,
                          adventurer.idd == world.trace_idd);
}

// Adds the parts from back to front. The creatures and gauges nodes start empty and hold their
// place in that order, since their contents are added after all the cells exist.
void Room_board::add_cell(Place at) {
    const Other_pic& pic = shell_.pic;
    const qn_dungeon& room = shell_.world.cell(at);
    Node& node = add_group(*this, {1 + cell_pitch.w * (at.x - 1), 1 + cell_pitch.h * (at.y - 1)});
    node.set_name(fmt::format("area_{}_{}", at.x, at.y)).on_tap([this, at] { cell_tapped_(at); });
    // Some parts start at negative offsets, such as the label at -2, and the mask cuts them off at
    // the cell's edge.
    node.set_mask(Rect{0, 0, cell_size.w, cell_size.h});
    Cell& cell = cell_at(at);
    // Drops the pointers left from the last drawing. In a room without destroy_yn, room_bar must
    // stay null, which set_room_bar takes to mean that there is no bar.
    cell = {.node = &node};

    add_room_tile(node, shell_, room.area_sort, {});
    if (room.destroy_yn) {
        cell.room_bar = &node.add<Fill_bar>(pic.red_bar_2_pic, pic.green_bar_2_pic);
        const Size bar = pic.red_bar_2_pic->size();
        cell.room_bar->set_position({(cell_size.w - bar.w) / 2, cell_size.h - bar.h - 1});
        // Finds the bar through cell_at, so it must already be stored in the cell.
        set_room_bar(at, room_bar(room));
    }
    if (room.broken())
        show_room_broken(at);
    cell.creatures = &node.add();
    add_adv_slots(cell);
    if (room.eq > 0)
        add_picture(node, shell_.pictures.eq_pic_arr[room.eq], item_place, 0.7);
    cell.gauges = &node.add();
    add_picture(node, pic.area_mark_pic);
    add_text(node, fmt::format("{}-{}", at.x, at.y), Text::textfo20_yel, label_box, Align::centre);
}

// Gives each slot both its bitmaps at once, showing nothing at first, so that a later arrival or
// departure needs just a change of picture.
void Room_board::add_adv_slots(Cell& cell) {
    constexpr double scale = 0.5;
    for (int slot = 1; slot <= slots_per_cell; ++slot) {
        const int column = (slot - 1) / slots_per_column;
        // Slots count from 1 and fill a column downwards: slot 5 is column 0, row 4, at (65, 53),
        // and slot 6 is column 1, row 0, at (84, -1).
        const Point position =
            first_slot + Point{slot_pitch.w * column, slot_pitch.h * ((slot - 1) % slots_per_column)};
        // The ring is added before the picture, so that it lies behind the adventurer.
        cell.slots[slot] = {
            &add_picture(*cell.node, shell_.pic.invisible_circle_pic, position, scale),
            &add_picture(*cell.node, shell_.pictures.advanturer_pic_arr[nobody], position, scale)};
    }
}

void Room_board::add_creatures() {
    const World& world = shell_.world;
    const double tile_width = shell_.pic.creature_block_pic->size().w * creature_scale;
    for (int index = 0; index < std::ssize(world.creature.creature_arr); ++index) {
        const qn_creature& owned = world.creature.creature_arr[index];
        if (!is_shown(owned.at))
            continue;
        Node& layer = *cell_at(owned.at).creatures;
        const double centre = centre_of(world.area_at(owned.at).fittings, owned.at_order);
        add_creature_tile(layer, shell_, shell_.pictures.creature_pic_arr[owned.pic],
                          {centre - tile_width / 2, creature_top}, creature_scale);
        // The key is the index in the world's list, which still counts the creatures skipped
        // above, so a report can use the world's own index.
        creature_bars_[index] = &add_small_bar(layer, centre, creature_bar_top);
        set_creature_bar(index, owned.alive(), creature_bar(world, owned));
    }
}

void Room_board::add_devices() {
    const World& world = shell_.world;
    for (const Device_kind kind : device_kinds) {
        for (int index = 0; index < std::ssize(world.devices[kind]); ++index) {
            const Device& device = world.devices[kind][index];
            if (!is_shown(device.at))
                continue;
            const double centre = centre_of(world.area_at(device.at).fittings, device.at_order);
            // The gauges layer was added after the slots and the item, so the bar lies over them.
            device_bars_[kind][index] = &add_small_bar(*cell_at(device.at).gauges, centre, gauge_top);
            set_device_bar(kind, index, device_bar(world, kind, device));
        }
    }
}

void Room_board::add_doggies() {
    const World& world = shell_.world;
    for (const Doggy_kind kind : doggy_kinds) {
        for (int index = 0; index < std::ssize(world.doggies[kind]); ++index) {
            const qn_doggy& doggy = world.doggies[kind][index];
            if (!is_shown(doggy.at) || !doggy.open_yn)
                continue;
            // Asking for order 2 puts the kennel at 52 beside another thing, or at 40 when it is
            // alone. Half the row's width is then taken off: with four to a kennel, the row would
            // start at 52 - 12 = 40.
            const double first =
                centre_of(world.area_at(doggy.at).fittings, 2) - point_pitch * doggies_per_kennel / 2;
            const Point position{first + point_pitch * (doggy.at_order - 1), gauge_top - 1};
            // The picture is left out here because set_doggy_point chooses it, and that method
            // finds the point through the map, so the entry must be made first.
            doggy_points_[kind][index] = &add_picture(*cell_at(doggy.at).gauges, nullptr, position);
            set_doggy_point(kind, index, doggy.live_yn);
        }
    }
}

Fill_bar& Room_board::add_small_bar(Node& parent, double centre_x, double top) {
    auto& bar = parent.add<Fill_bar>(shell_.pic.red_bar_pic, shell_.pic.green_bar_pic);
    bar.set_position({centre_x - bar.bounds().w / 2, top});
    return bar;
}

bool Room_board::is_shown(Place at) const {
    return at.floor == shell_.world.dungeon.now_floor;
}

// Sets both bitmaps each time, so that a light ring or a dead picture from an earlier call is
// replaced.
void Room_board::show_adv_slot(Place at, int slot, int pro, bool followed) {
    const Adv_slot& shown = cell_at(at).slots[slot];
    shown.ring->set_picture(followed ? shell_.pic.green_circle_pic : shell_.pic.invisible_circle_pic);
    shown.picture->set_picture(shell_.pictures.advanturer_pic_arr[pro]);
}

void Room_board::show_adv_dead(Place at, int slot) {
    cell_at(at).slots[slot].picture->set_picture(shell_.pic.advanturer_dead_pic);
}

void Room_board::show_adv_light(Place at, int slot) {
    cell_at(at).slots[slot].ring->set_picture(shell_.pic.light_circle_pic);
}

// An index without an entry is passed over. The fill is set at each call along with the length, so
// a bar that turned yellow goes green again once the creature is alive.
void Room_board::set_creature_bar(int index, bool alive, double fraction) {
    if (const auto bar = creature_bars_.find(index); bar != creature_bars_.end()) {
        bar->second->set_fill(alive ? shell_.pic.green_bar_pic : shell_.pic.yellow_bar_pic);
        bar->second->set_fraction(fraction);
    }
}

void Room_board::set_device_bar(Device_kind kind, int index, double fraction) {
    if (const auto bar = device_bars_[kind].find(index); bar != device_bars_[kind].end())
        bar->second->set_fraction(fraction);
}

void Room_board::set_doggy_point(Doggy_kind kind, int index, bool alive) {
    if (const auto point = doggy_points_[kind].find(index); point != doggy_points_[kind].end())
        point->second->set_picture(alive ? shell_.pic.green_point_pic : shell_.pic.red_point_pic);
}

void Room_board::set_room_bar(Place at, double fraction) {
    if (Fill_bar* bar = cell_at(at).room_bar)
        bar->set_fraction(fraction);
}

void Room_board::show_room_broken(Place at) {
    add_picture(*cell_at(at).node, shell_.pic.area_broken_pic);
}

} // namespace quarnel
