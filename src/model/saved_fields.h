#pragma once

// The saved form of every record, told once for every use. `Form` is `Json_writer`, `Json_reader`, or
// `Json_shape`, which gives the parser what a save of a version holds; the versions matter to the reader and
// the shape, the bounds to the reader, and to the shape only as far as a number that a record lacks is out of
// them.

#include "model/arithmetic.h"
#include "model/json_format.h"
#include "model/world.h"

#include <algorithm>
#include <limits>
#include <span>

namespace quarnel::saved {

template <typename Form, typename T>
using Ref = typename Form::template Ref<T>;

// How many floors, creatures, adventurers or steps of a route play makes has no end, so only the bytes of the
// store bound their lists. The rest follow from the floors of the save itself.
constexpr Most any_length{std::numeric_limits<std::size_t>::max()};
constexpr int cells_per_floor = dungeon_width * dungeon_height;
constexpr std::size_t people_on_a_floor = std::size_t{slots_per_cell} * cells_per_floor;

/// An adventurer's map as a save holds it: its floors, each of columns of cells.
using Map_floors = std::vector<Numbered<Numbered<bool, dungeon_height>, dungeon_width>>;

/// Each list of a floor of the map begins with a null; how far the map may reach follows from the floors.
template <typename Form, typename Floors>
void map_floors(Form& form, Floors& floors) {
    form.list(floors, Entry_0::none, any_length, [&](auto& floor) {
        form.list(floor, Entry_0::null, [&](auto& column) {
            form.list(column, Entry_0::null, [&](auto& entered) { form.value(entered); });
        });
    });
}

/// The floors of the grid that has been read, the surface included.
inline std::size_t saved_floors(const World& world) {
    return world.dungeon.dungeon_arr.size();
}

/// The rooms below the surface of the grid that has been read.
inline std::size_t saved_rooms(const World& world) {
    return cells_per_floor * (std::max<std::size_t>(saved_floors(world), 1) - 1);
}

// The bounds of numbers lie far beyond anything that play reaches, yet keep every formula within 32 bits.
constexpr int most_points = 10'000'000;
constexpr int most_lv = 1000;
constexpr Bounds any_count{0, count_limit, true};
constexpr Bounds signed_count{-count_limit, count_limit, true};
constexpr Bounds points{0, most_points, true};
constexpr Bounds divisor_points{1, most_points, true};
constexpr Bounds small_amount{0, 10'000, true};
constexpr Bounds effect_size{0, 1000, true};
constexpr Bounds level{1, most_lv};
/// Checked against the saved floors once all of them are read.
constexpr Bounds floor_number{0, count_limit};
constexpr Bounds item_or_none{0, item_count};
constexpr Bounds creature_kind{1, creature_kind_count};
constexpr Bounds creature_kind_or_none{0, creature_kind_count};
constexpr Bounds adventurer_id{1, max_adv_idd};
constexpr Bounds event_flag{0, 1};

constexpr int always = 0;
constexpr int counters_scrambled_since = 10007;
constexpr bool has_grown = true;

template <typename Form, typename T, typename... Rules>
void field(Form& form, std::string_view name, T& value, Rules... rules) {
    form.key(name, [&] { form.value(value, rules...); });
}

template <typename Form, typename List, typename Rule>
void numbers(Form& form, std::string_view name, List& list, Rule rule) {
    form.key(name, [&] {
        form.list(
            list, Entry_0::zero, [&](auto& n) { form.value(n, rule); }, has_grown);
    });
}

template <typename Form>
void place(Form& form, Ref<Form, Place> at) {
    field(form, "at_floor", at.floor, floor_number);
    field(form, "at_x", at.x, Bounds{0, dungeon_width});
    field(form, "at_y", at.y, Bounds{0, dungeon_height});
}

using Effect_keys = Numbered<std::string, Effects::count()>;

inline Effect_keys effect_keys(const std::string& prefix) {
    Effect_keys keys{{"c_atk", "c_def", "c_hp", "c_exp", "c_plus_damage", "c_minu_damage", "c_dead",
                      "c_vampire", "c_recover", "t_plus_damage", "t_restore", "t_resource", "d_plus_damage",
                      "d_restore", "d_resource"}};
    for (std::string& key : keys)
        key.insert(0, prefix);
    return keys;
}

template <typename Form>
void fields(Form& form, Ref<Form, qn_dungeon> cell) {
    static const Effect_keys area_keys = effect_keys("area_");
    static const Effect_keys floor_keys = effect_keys("floor_");

    field(form, "area_sort", cell.area_sort, Bounds{1, room_kind_count});
    field(form, "eq", cell.eq, item_or_none);
    form.key("space_arr",
             [&] { form.list(cell.space_arr, Entry_0::flag, [&](auto& free) { form.value(free); }); });
    field(form, "destroy_yn", cell.destroy_yn);
    field(form, "room_hp", cell.room_hp, points);
    field(form, "room_max_hp", cell.room_max_hp, points);
    for (int code = 1; code <= Effects::count(); ++code)
        field(form, area_keys[code], cell.area_effects[code], effect_size);
    for (int code = 1; code <= Effects::count(); ++code)
        field(form, floor_keys[code], cell.floor_effects[code], effect_size);
}

template <typename Form>
void fields(Form& form, Ref<Form, Stock> stock) {
    field(form, "can_use", stock.can_use);
    field(form, "shop_num", stock.shop_num, signed_count, counters_scrambled_since);
    field(form, "free_num", stock.free_num, signed_count, always);
    field(form, "num", stock.num, signed_count, counters_scrambled_since);
    field(form, "first_time", stock.first_time);
}

/// One coordinate of every step of a route. The list given its `most` sets the length of the route.
template <typename Form, typename Route, typename... Length>
void route_list(Form& form, std::string_view name, Route&& route, int Place::*coordinate, Bounds bounds,
                Length... most) {
    form.key(name, [&] {
        form.list(route, Entry_0::zero, most..., [&](auto& at) { form.value(at.*coordinate, bounds); });
    });
}

template <typename Form>
void fields(Form& form, Ref<Form, qn_advanturer> adventurer) {
    field(form, "idd", adventurer.idd, adventurer_id);
    field(form, "pro", adventurer.pro, Bounds{1, adv_class_count});
    field(form, "namee", adventurer.namee);
    field(form, "star", adventurer.star, Bounds{1, 4});
    field(form, "hp", adventurer.hp, Bounds{-count_limit, most_points, true});
    field(form, "max_hp", adventurer.max_hp, divisor_points);
    field(form, "atk", adventurer.atk, divisor_points);
    field(form, "def", adventurer.def, points);
    field(form, "hp_adv", adventurer.hp_adv, small_amount);
    field(form, "atk_adv", adventurer.atk_adv, small_amount);
    field(form, "def_adv", adventurer.def_adv, small_amount);
    field(form, "bone", adventurer.bone, small_amount);
    field(form, "sati", adventurer.sati, points);
    field(form, "sati_point", adventurer.sati_point, divisor_points);
    field(form, "lv", adventurer.lv, level);
    field(form, "eq", adventurer.eq, item_or_none);
    place(form, adventurer.at);
    field(form, "at_order", adventurer.at_order, Bounds{1, slots_per_cell});
    field(form, "escape_yn", adventurer.escape_yn);
    field(form, "stat", adventurer.stat, Bounds{0, number_of(Adv_state::feared)});
    field(form, "max_floor", adventurer.max_floor, floor_number);
    // The first list sets the length of the route, and the other two must match it.
    route_list(form, "route_floor", adventurer.route, &Place::floor, floor_number, any_length);
    route_list(form, "route_x", std::span(adventurer.route), &Place::x, {1, dungeon_width});
    route_list(form, "route_y", std::span(adventurer.route), &Place::y, {1, dungeon_height});
    field(form, "random_move", adventurer.random_move);
    field(form, "know_yn_arr", adventurer.know_yn_arr);
}

template <typename Form>
void fields(Form& form, Ref<Form, qn_creature> owned) {
    // Up to 1.0.57 experience could wrap below 0; the upgrade mends that.
    const int least_expp = form.since(10058) ? 0 : std::numeric_limits<int>::min();

    field(form, "star", owned.star, Bounds{1, 5});
    field(form, "sortt", owned.sortt, creature_kind);
    field(form, "pic", owned.pic, creature_kind);
    field(form, "namee", owned.namee);
    field(form, "hp", owned.hp, any_count);
    field(form, "max_hp", owned.max_hp, divisor_points);
    field(form, "add_hp", owned.add_hp, effect_size);
    field(form, "atk", owned.atk, divisor_points);
    field(form, "def", owned.def, points);
    field(form, "shop_yn", owned.shop_yn);
    field(form, "hp_adv", owned.hp_adv, small_amount);
    field(form, "atk_adv", owned.atk_adv, small_amount);
    field(form, "def_adv", owned.def_adv, small_amount);
    field(form, "boss", owned.boss, Bounds{no_boss, boss_slot_count});
    field(form, "syn_class", owned.syn_class, Bounds{1, 3});
    field(form, "syn_couple", owned.syn_couple, creature_kind_or_none);
    field(form, "syn_target", owned.syn_target, creature_kind_or_none);
    field(form, "lv", owned.lv, level);
    field(form, "expp", owned.expp, Bounds{least_expp, count_limit, true});
    field(form, "bone", owned.cost.bone, small_amount);
    field(form, "soul", owned.cost.soul, small_amount);
    field(form, "resentment", owned.cost.resentment, small_amount);
    place(form, owned.at);
    field(form, "at_order", owned.at_order, Bounds{0, 2});
    field(form, "running_time", owned.running_time, any_count);
    field(form, "dead_time", owned.dead_time, any_count);
}

template <typename Form>
void fields(Form& form, Ref<Form, Device> device, Device_kind kind) {
    if (device_rules[kind].has_lv)
        field(form, "lv", device.lv, Bounds{1, max_trap_lv});
    field(form, "running_time", device.running_time, any_count);
    place(form, device.at);
    if (device_rules[kind].is_trap)
        field(form, "at_order", device.at_order, Bounds{1, 2});
    field(form, "running_yn", device.running_yn);
}

template <typename Form>
void fields(Form& form, Ref<Form, qn_doggy> doggy, Doggy_kind kind) {
    const Bounds share{1, doggy_rules[kind].points - 1};
    field(form, "atk", doggy.atk, share);
    field(form, "def", doggy.def, share);
    field(form, "hp", doggy.hp, signed_count);
    field(form, "running_time", doggy.running_time, any_count);
    place(form, doggy.at);
    field(form, "at_order", doggy.at_order, Bounds{1, doggies_per_kennel});
    field(form, "doggy_running_yn", doggy.doggy_running_yn);
    field(form, "live_yn", doggy.live_yn);
    field(form, "open_yn", doggy.open_yn);
}

template <typename Form>
void fields(Form& form, Ref<Form, qn_equipment_stat> item) {
    place(form, item.at);
    field(form, "know_yn", item.know_yn);
    field(form, "have_yn", item.have_yn);
    field(form, "adv_stock_yn", item.adv_stock_yn);
}

/// A list of records of fixed length.
template <typename Form, typename List>
void record_list(Form& form, List& list, Entry_0 placeholder, bool may_be_short) {
    form.list(
        list, placeholder, [&](auto& each) { form.record([&] { fields(form, each); }); }, may_be_short);
}

/// A list of the things that come and go in play.
template <typename Form, typename List, typename... Kind>
void live_list(Form& form, std::string_view name, List& list, Most most, Kind... kind) {
    form.key(name, [&] {
        form.list(list, Entry_0::zero, most,
                  [&](auto& each) { form.record([&] { fields(form, each, kind...); }); });
    });
}

/// A list with one record for each row of a catalogue.
template <typename Form, typename List>
void stock_list(Form& form, std::string_view name, List& list) {
    form.key(name, [&] { record_list(form, list, Entry_0::null, has_grown); });
}

} // namespace quarnel::saved
