#pragma once

#include "platform/node.h"
#include "platform/picture.h"

namespace quarnel {

class Game_speed;
class Shell;

enum class Toolbar_panel { setup, shop, item, creature, promotion, ranking, menu };

/// What the buttons of a toolbar ask of the main screen, which acts on the next frame.
struct Toolbar_requests {
    std::function<void(Toolbar_panel)> open;
    Handler swap;
};

/// A bar across the top of the main screen, whose first button swaps it for the other.
class Toolbar : public Node {
protected:
    Toolbar(Shell& shell, Toolbar_requests requests, const Picture& swap_button);

    void add_panel_button(const Picture& picture, double x, Toolbar_panel panel);

private:
    Toolbar_requests requests_;
};

/// Toolbar A: settings, speed, the clock of banked time, and the shop.
class Function_a_click : public Toolbar {
public:
    Function_a_click(Shell& shell, Toolbar_requests requests, Game_speed& speed);

private:
    void add_speed_board(Shell& shell, Game_speed& speed);
    /// Lights the key in force, and dims the others, for as long as the toolbar is shown.
    void add_speed_marks(Node& board, Shell& shell, Game_speed& speed);
    void add_clock(Shell& shell);
};

/// Toolbar B: items, creatures, bosses, ranking and the game menu.
class Function_b_click : public Toolbar {
public:
    Function_b_click(Shell& shell, Toolbar_requests requests);
};

} // namespace quarnel
