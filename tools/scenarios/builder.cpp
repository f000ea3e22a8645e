#include "scenarios/builder.h"

#include "actions/bosses.h"
#include "actions/creatures.h"
#include "actions/items.h"
#include "actions/rooms.h"
#include "actions/tuning.h"
#include "simulation/gains.h"

#include <algorithm>

namespace quarnel {
namespace {

constexpr int ample_units = 5000;

constexpr Room_kind defence_rooms[] = {
    Room_kind::creature, Room_kind::two_creatures, Room_kind::creature_and_kennel, Room_kind::kennel,
    Room_kind::trap,     Room_kind::two_traps,     Room_kind::trap_and_kennel,     Room_kind::deadly_trap};

bool is_open(const Area& area) {
    const Area any_level;
    return area.dir_up_yn && area.dir_left_yn && area.dir_down_yn && area.dir_right_yn &&
           area.lv_limit_upper == any_level.lv_limit_upper && area.lv_limit_lower == any_level.lv_limit_lower;
}

/// Whatever stands on these four cells of a floor, the others stay connected.
bool may_close(Place at) {
    return at.x % 2 == 0 && at.y % 2 == 0;
}

/// Removes one entry, picked by the dice, and gives it.
template <typename T>
T draw(Dice& dice, std::vector<T>& from) {
    std::swap(from[dice.roll(static_cast<int>(from.size())) - 1], from.back());
    const T drawn = from.back();
    from.pop_back();
    return drawn;
}

template <typename Test>
std::vector<Place> rooms_where(const World& world, Test test) {
    std::vector<Place> found;
    for (int floor = 1; floor <= world.dungeon.max_floor; ++floor)
        for (const Place at : places_on(floor))
            if (test(world.area_at(at)))
                found.push_back(at);
    return found;
}

std::vector<Creature_slot> creature_slots(const World& world) {
    std::vector<Creature_slot> slots;
    for (const Place at :
         rooms_where(world, [](const Area& area) { return area.fittings.creature_slots > 0; }))
        for (int order = 1; order <= world.area_at(at).fittings.creature_slots; ++order)
            slots.push_back({at, order});
    return slots;
}

} // namespace

Builder::Builder(World& world, Dice& dice) : world_(world), dice_(dice) {
    for (Stock& stock : world.room.area_stat_arr)
        stock.open_with(ample_units);
    for (Stock& stock : world.creature.creature_base_stat_arr)
        stock.open_with(ample_units);
    for (const Area& area : world.room.area_arr)
        if (!area.dir_up_stair_yn && !area.dir_down_stair_yn)
            (is_open(area) ? open_rooms_ : closing_rooms_).kinds.push_back(area.no);
}

void Builder::dig(int floors) {
    Dungeon& dungeon = world_.dungeon;
    dungeon.limit_floor_shop = std::max(0, floors - dungeon.limit_floor);
    while (dungeon.max_floor < floors) {
        const Place at{dungeon.max_floor, 2 * dice_.roll(3) - 1, 2 * dice_.roll(3) - 1};
        build(at.floor % 3 == 0 ? Room_kind::two_way_stair : Room_kind::down_stair, at);
    }
    for (const Place at : rooms_where(world_, [](const Area& area) { return area.no == Room_kind::rock; }))
        build(Room_kind::corridor, at);
}

void Builder::furnish(int first_floor, int last_floor) {
    for (int floor = first_floor; floor <= last_floor; ++floor)
        for (const Place at : places_on(floor))
            if (is_unbuilt(world_.cell(at).area_sort) && build(choose_room(at), at))
                tune(at);
}

void Builder::hire(int count) {
    Creature& creature = world_.creature;
    // A synthesis of the highest class needs places for its parts.
    creature.limit_creature_shop = std::max(0, count + 3 - creature.limit_creature);
    std::vector<Creature_slot> slots = creature_slots(world_);
    for (int index = 0; index < count; ++index) {
        create(index % creature_kind_count + 1);
        if (slots.empty() || dice_.chance(10))
            continue;
        check_creature_area(world_, index, draw(dice_, slots));
        train(index, dice_.roll(std::min(creature.lv_limit, 20)));
    }
    for (int slot = last_boss; slot <= boss_slot_count; ++slot)
        check_creature_promotion(world_, count - slot, {slot});
}

void Builder::lay_items() {
    std::vector<Place> rooms = rooms_where(world_, [](const Area& area) { return area.setup_yn; });
    for (int item = 1; item <= item_count; ++item) {
        qn_equipment_stat& stat = world_.equipment.eq_stat_arr[item];
        if (stat.adv_stock_yn && dice_.chance(50))
            stat = {.know_yn = true, .have_yn = true, .adv_stock_yn = false};
        if (!rooms.empty() && dice_.chance(80))
            check_equip(world_, item, draw(dice_, rooms));
    }
}

void Builder::refill() {
    for (const Resource kind : {Resource::bone, Resource::soul, Resource::resentment})
        world_.resource(kind).set(resource_cap);
}

bool Builder::build(Room_kind kind, Place at) {
    refill();
    return is_unbuilt(world_.cell(at).area_sort) && !check_area_ok(world_, kind, at);
}

Room_kind Builder::choose_room(Place at) {
    if (may_close(at))
        return closing_rooms_.deal();
    return dice_.chance(50) ? open_rooms_.deal() : defence_rooms[dice_.roll(std::size(defence_rooms)) - 1];
}

void Builder::tune(Place at) {
    const Fittings& fittings = world_.area_at(at).fittings;
    if (fittings.device && device_rules[*fittings.device].has_lv)
        for (Device* trap : devices_at(world_, *fittings.device, at))
            for (int raises = dice_.roll(max_trap_lv) - 1; raises > 0; --raises)
                change_trap_lv(world_, *fittings.device, *trap, Op::add);
    if (!fittings.kennel)
        return;
    const int points = doggy_rules[*fittings.kennel].points;
    for (qn_doggy* doggy : pack_at(world_, *fittings.kennel, at)) {
        shift_doggy_points(*doggy, dice_.roll(points) - points / 2);
        switch_doggy(world_, *fittings.kennel, *doggy, dice_.chance(70));
    }
}

void Builder::create(int kind) {
    Creature& creature = world_.creature;
    const auto parent = std::ranges::find(creature.creature_base_arr, kind, &qn_creature::syn_target);
    if (parent == creature.creature_base_arr.end()) {
        refill();
        check_creature_detail_ok(world_, kind);
        return;
    }
    const int first = static_cast<int>(creature.creature_arr.size());
    create(parent->sortt);
    create(parent->syn_couple);
    synthesis_ok(world_, first, first + 1);
}

void Builder::train(int index, int lv) {
    const qn_advanturer sparring_partner{.max_hp = 1, .lv = 1000};
    Listener unheard;
    Tick tick(world_, dice_, unheard);
    while (world_.creature.creature_arr[index].lv < lv)
        get_expp(tick, index, sparring_partner, sparring_partner.max_hp);
}

} // namespace quarnel
