/*
 * Draws a window onto the floors as a column of tabs between two scroll arrows. unshow_floor_
 * fixes where the window starts, and show_floor_tab rebuilds the whole column from it and the
 * world. Between rebuilds, set_floor_dot swaps pictures on the dots recorded in dots_. follow
 * moves the window without a redraw, so its caller has to see to that.
 */
#include "screen/floor_tabs.h"

#include "shell/layout.h"
#include "shell/shell.h"
#include "shell/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarnel {
namespace {

constexpr int tab_count = 10;
constexpr int scroll_step = 5;
constexpr double first_tab_top = 50;
constexpr double tab_pitch = 32;
constexpr double down_arrow_top = 370;

constexpr int dots_per_row = 5;
constexpr int dot_count = 10;
constexpr double dot_pitch = 6;
constexpr Point first_dot{80, 16};

} // namespace

Floor_tabs::Floor_tabs(Shell& shell, std::function<void(int)> chosen)
    : shell_(shell), chosen_(std::move(chosen)),
      unshow_floor_(std::max(0, shell.world.dungeon.now_floor - scroll_step)) {
    set_position({3, 40});
    show_floor_tab();
}

void Floor_tabs::show_floor_tab() {
    clear();
    // These point at bitmaps of the tabs just cleared away, so both have to go together.
    dots_.clear();
    const Rect arrow =
        add_button(*this, shell_.pic.arrow_up_pic, {}, [this] { scroll(-scroll_step); }).bounds();
    const int tabs = std::min(tab_count, shell_.world.dungeon.max_floor - unshow_floor_);
    // Or scraps of the map would show between the tabs.
    add_fill(*this, {0, arrow.h, arrow.w, first_tab_top + tab_pitch * tabs - arrow.h}, night);
    for (int place = 1; place <= tabs; ++place)
        add_tab(place);
    add_button(*this, shell_.pic.arrow_down_pic, {0, down_arrow_top}, [this] { scroll(scroll_step); });
}

void Floor_tabs::add_tab(int place) {
    const int floor = unshow_floor_ + place;
    const int& now_floor = shell_.world.dungeon.now_floor;
    Node& tab = add_group(*this, {0, first_tab_top + tab_pitch * (place - 1)});
    const Rect face = add_picture(tab, shell_.pic.floor_tab_pic).bounds();
    add_text(tab, fmt::format("B{}", floor), floor == now_floor ? Text::textfo20_yel : Text::textfo20_ori,
             {14, 0, first_dot.x - 18, face.h});
    add_dots(tab, floor);
    // now_floor is captured by reference, so a tap is compared with the floor shown at that moment
    // and not with the one shown when the tab was drawn. The name carries the place in the window,
    // not the floor.
    tab.set_name(fmt::format("floor_{:02}", place)).on_tap([this, floor, &now_floor] {
        if (floor != now_floor)
            chosen_(floor);
    });
}

void Floor_tabs::add_dots(Node& tab, int floor) {
    const auto people = std::ssize(shell_.world.floor_people_no_arr[floor]);
    for (int position = 1; position <= dot_count; ++position) {
        const int row = (position - 1) / dots_per_row;
        // Position 7 is the second dot of the second row, at {6, -6} from the first dot: rows
        // stack upwards.
        const Point offset{dot_pitch * ((position - 1) % dots_per_row), -dot_pitch * row};
        dots_[{floor, position}] = &add_picture(tab, nullptr, first_dot + offset);
        set_floor_dot(floor, position, position <= people);
    }
}

void Floor_tabs::set_floor_dot(int floor, int position, bool lit) {
    if (const auto dot = dots_.find({floor, position}); dot != dots_.end())
        dot->second->set_picture(lit ? shell_.pic.ori_point_pic : shell_.pic.invisible_point_pic);
}

void Floor_tabs::follow(int from_floor, int to_floor) {
    // Upwards, the window jumps so that to_floor becomes its first tab. Downwards, it moves by one
    // floor: with 5 above, floors 6 to 15 show, and a step to 16 makes that 7 to 16.
    if (to_floor < from_floor && to_floor <= unshow_floor_)
        unshow_floor_ = to_floor - 1;
    else if (to_floor > from_floor && to_floor > unshow_floor_ + tab_count)
        ++unshow_floor_;
}

void Floor_tabs::scroll(int floors) {
    shell_.play(Sound::system_sound);
    // At least the deepest floor stays in the window: with 12 floors, 8 + 5 is cut to 11 and B12
    // remains.
    unshow_floor_ = std::clamp(unshow_floor_ + floors, 0, shell_.world.dungeon.max_floor - 1);
    show_floor_tab();
}

} // namespace quarnel
