/*
 * Drives the game from one frame handler, dungeon_process, whose order is fixed: settle a closed
 * panel, run progression and messages, switch floor, tick if due, then open what was asked for.
 * Taps leave a request instead of opening a panel themselves, and dispatch takes it at the end of
 * the frame. stage_start has to come first, since the views, the toolbar and the simulation do not
 * exist before it.
 */
#include "screen/game_run.h"

#include "building/area_click.h"
#include "creatures/creature_click.h"
#include "creatures/equip_click.h"
#include "creatures/promotion_click.h"
#include "menus/ad_click.h"
#include "menus/menu_click.h"
#include "menus/ranking_click.h"
#include "menus/setup_click.h"
#include "menus/shop.h"
#include "platform/clock.h"
#include "platform/lifecycle.h"
#include "screen/floor_views.h"
#include "screen/resource_board.h"

#include <utility>

namespace quarnel {
namespace {

/// Between two offers of an advert.
constexpr int advert_wait_frames = 600 * frames_per_second;

} // namespace

Game_run::Game_run(Shell& shell, Advert_service& adverts, int& build_page_start)
    : shell_(shell), adverts_(adverts), build_page_start_(build_page_start), speed_(shell) {}

void Game_run::stage_start() {
    shell_.sud.play_music(Music::dungeon);
    add_picture(*this, shell_.platform.loader.embedded_picture("worldmap"));
    views_ = &add<Floor_views>(shell_, speed_, [this](Place at) { request(at); });
    add<Resource_board>(shell_);
    toolbar_ = &add();
    show_toolbar();
    btn_ad_ =
        &add_button(*this, shell_.pic.btn_ad_pic, {3, 455}, [this] { request(Advert{}); }).set_visible(false);
    Ad_click::init_vars(adverts_);

    // Built after the views, since it reports to them, and before the frame handler is registered,
    // since dungeon_process uses it without a check.
    simulation_.emplace(shell_.world, shell_.dice, *views_);
    keep(shell_.platform.clock.each_frame([this] { dungeon_process(); }));

    shell_.show_hints_once(Sp_event::main_screen, {Hint::click_area, Hint::follow_adv});
    shell_.messages.Msg_update.show_notes_since(shell_.world.last_version());
}

void Game_run::dungeon_process() {
    // During a restart the frame does nothing at all, not even settle a closed panel.
    if (shell_.restart_on)
        return;
    // opened_ still holds the request behind the panel, and its type picks the closed overload.
    if (panel_.poll())
        std::visit([this](auto opened) { closed(opened); }, opened_);
    // run_gate set this flag in the frame before, so a message that starts to block is noticed
    // here one frame later.
    simulation_->run_progression(unlock_can_run_yn_);
    shell_.messages.host_step();
    views_->change_floor();
    run_gate();
    count_advert_wait();
    dispatch();
}

void Game_run::run_gate() {
    unlock_can_run_yn_ = !shell_.messages.blocking();
    const bool auto_speed_run_yn = !panel_.occupied() && shell_.platform.lifecycle.active();
    // A blocking message, an open panel or an inactive app holds the count of frames as well as
    // the tick.
    if (!speed_.tick_due(shell_.messages.blocking() || !auto_speed_run_yn))
        return;
    simulation_->tick();
    ++tick_count_;
}

void Game_run::count_advert_wait() {
    if (btn_ad_->visible())
        return;
    // Frames count while the button is hidden, even if ticks are held. At the full wait the
    // counter stands still until a video is ready, then goes back to 0 for the next offer.
    if (ad_cd_time_ < advert_wait_frames) {
        ++ad_cd_time_;
    } else if (adverts_.video_ready()) {
        ad_cd_time_ = 0;
        btn_ad_->set_visible(true);
    }
}

void Game_run::dispatch() {
    std::optional<Request> requested = std::exchange(requested_, std::nullopt);
    // The swap waits for this point because show_toolbar clears away the bar whose key was tapped.
    // A toolbar panel asked for before the same frame is dropped with the old bar; a tapped cell
    // or the advert still goes ahead.
    if (std::exchange(swap_requested_, false)) {
        toolbar_b_shown_ = !toolbar_b_shown_;
        show_toolbar();
        if (requested && std::holds_alternative<Toolbar_panel>(*requested))
            requested.reset();
    }
    if (!requested)
        return;
    opened_ = *requested;
    std::visit([this](auto wanted) { open(wanted); }, opened_);
}

void Game_run::request(Request wanted) {
    if (!requested_)
        requested_ = wanted;
}

void Game_run::open(Place at) {
    // The tick, or a tab, may have changed the floor since the tap.
    if (at.floor == shell_.world.dungeon.now_floor)
        panel_.open<Area_click>(*this, shell_, at, build_page_start_);
}

void Game_run::open(Toolbar_panel panel) {
    shell_.play(Sound::system_sound);
    switch (panel) {
    case Toolbar_panel::setup: panel_.open<Setup_click>(*this, shell_); break;
    case Toolbar_panel::shop: panel_.open<Shop>(*this, shell_); break;
    case Toolbar_panel::item: panel_.open<Equip_click>(*this, shell_); break;
    case Toolbar_panel::creature: panel_.open<Creature_click>(*this, shell_); break;
    case Toolbar_panel::promotion: panel_.open<Promotion_click>(*this, shell_); break;
    case Toolbar_panel::ranking: panel_.open<Ranking_click>(*this, shell_); break;
    case Toolbar_panel::menu: panel_.open<Menu_click>(*this, shell_); break;
    }
    // A toolbar panel ends a running speed-up, whereas a cell's panel or the advert merely holds
    // it.
    speed_.end_fast_mode();
}

void Game_run::open(Advert) {
    // The button may have been tapped again between the end of its advert and this frame.
    // A video begun in the background would send no notice of its start, and so earn nothing.
    if (btn_ad_->visible() && shell_.platform.lifecycle.active())
        panel_.open<Ad_click>(*this, shell_, adverts_);
}

void Game_run::closed(Place) {
    views_->redraw();
}

void Game_run::closed(Toolbar_panel panel) {
    if (panel == Toolbar_panel::creature || panel == Toolbar_panel::promotion) {
        views_->redraw();
        views_->refresh_list();
    }
}

void Game_run::closed(Advert) {
    // Hiding the button is what lets count_advert_wait count again, whatever happened in the
    // panel.
    btn_ad_->set_visible(false);
}

void Game_run::show_toolbar() {
    Toolbar_requests requests{.open = [this](Toolbar_panel panel) { request(panel); },
                              .swap = [this] { swap_requested_ = true; }};
    toolbar_->clear();
    if (toolbar_b_shown_)
        toolbar_->add<Function_b_click>(shell_, std::move(requests));
    else
        toolbar_->add<Function_a_click>(shell_, std::move(requests), speed_);
}

} // namespace quarnel
