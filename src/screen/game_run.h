#pragma once

#include "screen/game_speed.h"
#include "screen/toolbars.h"
#include "simulation/simulation.h"
#include "widgets/panel.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace quarnel {

class Advert_service;
class Floor_views;

/// The main screen of one game. Its frame handler is the game's heartbeat: it hosts the message
/// layers, runs the ticks, and opens the panels that the taps between two frames have asked for.
class Game_run : public Node {
public:
    /// The build grid's page outlasts a restart, and so this screen.
    Game_run(Shell& shell, Advert_service& adverts, int& build_page_start);

    void stage_start();

    std::int64_t tick_count() const { return tick_count_; }

private:
    struct Advert {};
    /// A cell's room panel, a toolbar's panel, or the advert.
    using Request = std::variant<Place, Toolbar_panel, Advert>;

    void dungeon_process();
    void run_gate();
    void count_advert_wait();
    void dispatch();

    /// Only the first request between two frames counts.
    void request(Request wanted);
    void open(Place at);
    void open(Toolbar_panel panel);
    void open(Advert);
    void closed(Place);
    void closed(Toolbar_panel panel);
    void closed(Advert);
    void show_toolbar();

    Shell& shell_;
    Advert_service& adverts_;
    int& build_page_start_;
    Game_speed speed_;
    Floor_views* views_ = nullptr;
    Node* toolbar_ = nullptr;
    Node* btn_ad_ = nullptr;
    std::optional<Simulation> simulation_;

    std::optional<Request> requested_;
    Request opened_; ///< What the open panel was opened for.
    Panel_slot panel_;
    bool toolbar_b_shown_ = false;
    bool swap_requested_ = false;
    bool unlock_can_run_yn_ = true;
    int ad_cd_time_ = 0;
    std::int64_t tick_count_ = 0;
};

} // namespace quarnel
