#pragma once

#include "platform/shapes.h"

#include <map>

namespace quarnel {

class Shell;

/// The column at the left edge: a window of up to ten floors, each tab with a dot for every
/// adventurer on its floor.
class Floor_tabs : public Node {
public:
    /// `chosen` hears of a tap on any tab but that of the shown floor.
    Floor_tabs(Shell& shell, std::function<void(int floor)> chosen);

    void show_floor_tab();
    /// Nothing happens for a dot that is not drawn.
    void set_floor_dot(int floor, int position, bool lit);
    /// Moves the window, without drawing it, after the followed adventurer has taken a stair.
    void follow(int from_floor, int to_floor);

private:
    void add_tab(int place);
    void add_dots(Node& tab, int floor);
    void scroll(int floors);

    Shell& shell_;
    std::function<void(int)> chosen_;
    int unshow_floor_;                            ///< The number of floors above the window.
    std::map<std::pair<int, int>, Bitmap*> dots_; ///< By floor and position.
};

} // namespace quarnel
