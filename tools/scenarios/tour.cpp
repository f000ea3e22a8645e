#include "scenarios/tour.h"

#include "actions/rooms.h"
#include "scenarios/worlds.h"

#include <fmt/core.h>

#include <sstream>

namespace quarnel {
namespace {

/// Demolishes a room of the shown floor, and gives the name of its cell.
std::string make_space(World& world) {
    for (const Place at : places_on(world.dungeon.now_floor))
        if (world.area_at(at).setup_yn && !clear_area(world, at))
            return fmt::format("area_{}_{}", at.x, at.y);
    return {};
}

} // namespace

Tour tour_of_panels(const Catalogue_names& names) {
    Tour tour{varied_world(1, names)};
    World& world = tour.world;
    for (const Resource kind : resource_kinds)
        world.resource(kind).set(100'000);
    world.sp_event_arr.entries.fill(1);
    world.sp_event_arr[Sp_event::ranking] = 0; // Its four hints are the tallest stack that a panel brings.
    world.equipment.eq_stat_arr[1].know_yn = true;
    // The first creature is dead, and the fourth and fifth are a couple fit for synthesis.
    std::vector<qn_creature>& creatures = world.creature.creature_arr;
    creatures[0].hp = 0;
    for (qn_creature* partner : {&creatures[3], &creatures[4]}) {
        partner->lv = 10;
        partner->hp = 1;
    }

    const std::string kennel = make_space(world);
    const std::string den = make_space(world);
    std::istringstream taps(
        kennel + " room_06 btn_ok setup btn_ok btn_cancel " + //
        den +
        " room_03 btn_ok"
        " setup equip_001 adv_effect001 btn_ok are_effect013 btn_ok btn_cancel btn_cancel"
        " order_1 btn_cancel" // The roster opens under the rate prompt.
        " btn_creature_create creature_001 btn_ok btn_cancel btn_cancel"
        " btn_creature_synthesis creature_004 creature_005 btn_cancel btn_cancel"
        " creature_001 btn_del_creature btn_cancel btn_rename btn_cancel btn_cancel btn_cancel btn_cancel"
        " btn_setup btn_ok"
        " btn_shop shop_btn_devilcoin item001 btn_shop_buy btn_ok"
        " shop3 item001 shop2 item008 flo_effect04 btn_ok btn_cancel btn_cancel"
        " btn_function btn_promotion btn_cancel btn_ranking btn_ok btn_ok btn_ok btn_ok btn_cancel"
        " btn_menu btn_music btn_ok btn_about btn_ok btn_restart btn_cancel btn_return btn_return");
    for (std::string control; taps >> control;)
        tour.taps.push_back(control);
    return tour;
}

} // namespace quarnel
