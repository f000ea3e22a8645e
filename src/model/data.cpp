/*
 * Writes a world to JSON and reads it back, with one description of the keys serving both
 * directions. The key functions are templates over a form: a writer puts the values out, a reader
 * takes them in under their bounds, and a shape only records what to expect. A load looks at the
 * heading first, then parses the text against the shapes, fills a copy of the world, checks and
 * upgrades it, and only then replaces the caller's world. Damage found on the way is thrown and
 * turned into a result in `Data::read`.
 */
#include "model/data.h"

#include "model/json_heading.h"
#include "model/json_parse.h"
#include "model/json_reader.h"
#include "model/json_shape.h"
#include "model/json_writer.h"
#include "model/save_checks.h"
#include "model/save_upgrades.h"
#include "model/saved_fields.h"

#include <rapidjson/document.h>
#include <type_traits>

#include <cstdint>
#include <limits>

namespace quarnel {
namespace {

using namespace saved;

// `form.since` asks whether the version at hand has the key. A key added later needs such a guard,
// or older saves would be expected to hold it.
template <typename Form>
void progress_keys(Form& form, Ref<Form, World> world) {
    if (form.since(10047))
        field(form, "now_bg", world.now_bg, Bounds{0, 2});
    if (form.since(10009))
        field(form, "game_level", world.game_level, Bounds{1, max_game_level});
    if (form.since(10017))
        field(form, "game_pass_level", world.game_pass_level, Bounds{0, max_game_level});
    if (form.since(10009)) {
        field(form, "creature_create", world.creature_create, any_count);
        field(form, "adv_kills", world.adv_kills, any_count);
        field(form, "adv_escape", world.adv_escape, any_count);
        field(form, "trap_trigger", world.trap_trigger, any_count);
        field(form, "doggy_dead", world.doggy_dead, any_count);
        field(form, "highest_reputation", world.highest_reputation, any_count);
        field(form, "highest_force", world.highest_force, any_count);
    }
}

template <typename Form>
void grid_keys(Form& form, Ref<Form, World> world) {
    // The grid is nested as floors, columns and cells. Only the number of floors is left open by
    // `any_length`.
    form.key("dungeon_arr", [&] {
        form.list(world.dungeon.dungeon_arr, Entry_0::none, any_length, [&](auto& floor) {
            form.list(floor, Entry_0::none,
                      [&](auto& column) { record_list(form, column, Entry_0::none, !has_grown); });
        });
    });
    stock_list(form, "area_stat_arr", world.room.area_stat_arr);
}

template <typename Form>
void event_keys(Form& form, Ref<Form, World> world) {
    numbers(form, "unlock_event_arr", world.unlock_event_arr, event_flag);
    if (form.since(10078))
        numbers(form, "upgrade_event_arr", world.upgrade_event_arr, event_flag);
    numbers(form, "sp_event_arr", world.sp_event_arr, Bounds{0, 2});
    if (form.since(10009))
        numbers(form, "pro_event_arr", world.pro_event_arr, event_flag);
}

template <typename Form>
void dungeon_keys(Form& form, Ref<Form, World> world) {
    auto& dungeon = world.dungeon;
    field(form, "max_floor", dungeon.max_floor, Bounds{1, count_limit});
    // `max_floor` has to be read before this, since its value is the upper bound here: with 7
    // floors, a `now_floor` of 8 is out of bounds.
    field(form, "now_floor", dungeon.now_floor, Bounds{1, dungeon.max_floor});
    field(form, "limit_floor", dungeon.limit_floor, any_count);
    field(form, "adv_idd", world.adv_idd, Bounds{0, max_adv_idd});
    field(form, "area_detail_on_yn", world.area_detail_on_yn);
    field(form, "creature_detail_on_yn", world.creature_detail_on_yn);
    if (form.since(adventurers_kept_since))
        form.key("floor_people_no_arr", [&] {
            // The limit is worked out from the world itself, so during a load it rests on what the
            // keys before this one have filled in.
            form.list(world.floor_people_no_arr, Entry_0::none, Most{saved_floors(world)}, [&](auto& people) {
                form.list(people, Entry_0::zero, Most{people_on_a_floor},
                          [&](auto& idd) { form.value(idd, adventurer_id); });
            });
        });
    field(form, "dungeon_score", dungeon.dungeon_score, any_count);
    field(form, "dungeon_reputation", dungeon.dungeon_reputation, any_count);
    if (form.since(force_kept_since))
        field(form, "dungeon_force", dungeon.dungeon_force, any_count);
}

template <typename Form>
void wealth_keys(Form& form, Ref<Form, World> world) {
    // The keys are paired with the resources by position, so their order must follow the numbering
    // of `Resource`.
    constexpr Numbered<std::string_view, 4, Resource> resource_keys{
        {"bone_num", "soul_num", "resentment_num", "devilcoin_num"}};
    // Minutes and seconds stay below 60, as `refresh_acc_time` leaves them, while the hours may be
    // any count.
    constexpr Bounds sixtieths{0, 59};

    for (const Resource kind : resource_kinds)
        field(form, resource_keys[kind], world.resource(kind), any_count, counters_scrambled_since, kind);
    field(form, "limit_creature", world.creature.limit_creature, any_count);
    field(form, "limit_creature_shop", world.creature.limit_creature_shop, any_count);
    field(form, "limit_floor_shop", world.dungeon.limit_floor_shop, any_count);
    field(form, "limit_adv", world.limit_adv, any_count);
    field(form, "acc_time_h", world.banked_time.acc_time_h, any_count, always);
    field(form, "acc_time_m", world.banked_time.acc_time_m, sixtieths, always);
    field(form, "acc_time_s", world.banked_time.acc_time_s, sixtieths, always);
}

template <typename Form>
void inhabitant_keys(Form& form, Ref<Form, World> world) {
    // The list of all adventurers is bounded by the people that one floor can take, times the
    // number of floors. The player's creatures have no such limit on their number.
    if (form.since(adventurers_kept_since))
        live_list(form, "adv_arr", world.adv.adv_arr, Most{people_on_a_floor * saved_floors(world)});
    live_list(form, "creature_arr", world.creature.creature_arr, any_length);
    stock_list(form, "creature_base_stat_arr", world.creature.creature_base_stat_arr);
    // Newcomers arrive a few levels above the cap.
    if (form.since(10037))
        field(form, "lv_limit", world.creature.lv_limit, Bounds{1, most_lv - 10});
}

template <typename Form>
void fitting_keys(Form& form, Ref<Form, World> world) {
    // A room holds at most two devices of a kind, or one kennel.
    const Most devices_of_a_kind{2 * saved_rooms(world)};
    const Most doggies_of_a_kind{doggies_per_kennel * saved_rooms(world)};
    // The kind picks the list in the world and is also handed to `live_list`. Each kind has a key
    // of its own, so key and kind must be changed together.
    const auto devices = [&](std::string_view name, Device_kind kind) {
        live_list(form, name, world.devices[kind], devices_of_a_kind, kind);
    };
    const auto doggies = [&](std::string_view name, Doggy_kind kind) {
        live_list(form, name, world.doggies[kind], doggies_of_a_kind, kind);
    };

    devices("trap_arr", Device_kind::trap);
    devices("fear_trap_arr", Device_kind::fear_trap);
    devices("deadly_trap_arr", Device_kind::deadly_trap);
    devices("teleport_trap_arr", Device_kind::teleport_trap);
    doggies("doggy_arr", Doggy_kind::doggy);
    if (form.since(10017))
        doggies("doggy_2_arr", Doggy_kind::doggy_2);
    devices("bless_spring_arr", Device_kind::bless_spring);
    if (form.since(10017)) {
        devices("herb_arr", Device_kind::herb);
        devices("melody_arr", Device_kind::melody);
        devices("star_light_arr", Device_kind::star_light);
    }
    stock_list(form, "eq_stat_arr", world.equipment.eq_stat_arr);
    field(form, "now_eq_reputation", world.now_eq_reputation, any_count);
}

template <typename Form>
void setting_keys(Form& form, Ref<Form, World> world) {
    field(form, "vocontrol_sound", world.vocontrol_sound, Bounds{0, max_volume});
    field(form, "vocontrol_music", world.vocontrol_music, Bounds{0, max_volume});
    if (form.since(10005))
        field(form, "rank_yn", world.rank_yn);
    if (form.since(10050))
        field(form, "show_eq_hint_yn", world.show_eq_hint_yn);
    if (form.since(10033))
        field(form, "show_hint_yn", world.show_hint_yn);
}

/// Every key after the heading. A key that a save's version predates keeps its new-game default.
template <typename Form>
void body_keys(Form& form, Ref<Form, World> world) {
    progress_keys(form, world);
    grid_keys(form, world);
    event_keys(form, world);
    dungeon_keys(form, world);
    wealth_keys(form, world);
    inhabitant_keys(form, world);
    fitting_keys(form, world);
    setting_keys(form, world);
}

/// What the load reads of a save. The language and the version are the heading's, which is read apart.
template <typename Form>
void read_keys(Form& form, Ref<Form, World> world) {
    field(form, "text_dungeon_name", world.text_dungeon_name);
    body_keys(form, world);
}

/// All that a save holds.
template <typename Form>
void saved_keys(Form& form, const World& world) {
    field(form, "which_lang", world.which_lang);
    field(form, "text_dungeon_name", world.text_dungeon_name);
    // These are the numbers of the running program, not the `last_version_num` values of the
    // world, so a save that is loaded and written again carries the current version.
    field(form, "version_num_1", version_num_1);
    field(form, "version_num_2", version_num_2);
    field(form, "version_num_3", version_num_3);
    body_keys(form, world);
}

/// What a save of the version holds that the load reads, for the parser to keep to.
Shape read_shape(int version) {
    // A default world will do, because a shape describes the keys and not the values in them.
    const World world;
    Json_shape form(version);
    form.record([&] { read_keys(form, world); });
    return std::move(form).shape();
}

/// What a save of any version holds, so that the parser skips what the load doesn't read.
Shape saved_shape() {
    const World world;
    // The greatest int counts as later than any version, so every `since` guard lets its key
    // through.
    Json_shape form(std::numeric_limits<int>::max());
    form.record([&] { saved_keys(form, world); });
    return std::move(form).shape();
}

/// Anything but the number of a language means that none has been chosen.
std::optional<Language> language_of(const Heading& heading) {
    // There are three outcomes: no key gives nullopt, a number from 0 to that of
    // `Language::english` gives that language, and anything else, such as -1 or a text, gives
    // `Language::none`.
    const Heading::Entry& stored = heading.which_lang();
    if (!stored.present)
        return std::nullopt;
    // This takes `english` to be the language with the highest number; one numbered above it would
    // be read as none.
    if (!stored.number || *stored.number < 0 || *stored.number > number_of(Language::english))
        return Language::none;
    return static_cast<Language>(*stored.number);
}

/// The version of a save that is not a later one's. Its parts are below 100, as in every earlier version, so
/// that the rules can compare versions as one number.
std::array<int, 3> saved_version(const Heading& heading) {
    std::array<int, 3> version{};
    for (std::size_t part = 0; part < version.size(); ++part) {
        // Entry 0 of the heading is not part of the version, so the three parts are entries 1 to
        // 3.
        const Heading::Entry& stored = heading.entries[part + 1];
        const std::string where = std::string(1, '/').append(heading_names[part + 1]);
        if (!stored.present)
            throw Damage{.reason = Damage_reason::missing, .where = where};
        if (!stored.number)
            throw Damage{.reason = Damage_reason::not_an_integer, .where = where};
        // A part of 100 is reported as out of bounds with the numbers 100, 0 and 99. Later
        // versions have to be sorted out before this, as `Data::read` does, so that they aren't
        // taken for damage.
        constexpr std::int64_t most = 99;
        if (*stored.number < 0 || *stored.number > most)
            throw Damage{
                .reason = Damage_reason::out_of_bounds, .where = where, .numbers = {*stored.number, 0, most}};
        version[part] = static_cast<int>(*stored.number);
    }
    return version;
}

void read_world(const Json_document& document, std::string_view json, const std::array<int, 3>& version,
                World& world) {
    const auto [major, minor, patch] = version;
    // Set before the reader is made, which is given `last_version()` to decide which keys to
    // expect.
    world.last_version_num_1 = major;
    world.last_version_num_2 = minor;
    world.last_version_num_3 = patch;
    Json_reader form(document, world.last_version(), json);
    read_keys(form, world);

    // The order counts: the upgrade works on records that have passed their check, and the floor
    // lists are judged as the upgrade leaves them.
    check_records(world);
    upgrade_save(world);
    check_floor_lists(world);
}

Load_result damaged(Damage damage, std::optional<Language> which_lang = {}) {
    return {.outcome = Load_result::Outcome::damaged, .damage = std::move(damage), .which_lang = which_lang};
}

/// If the heading names a later version than this, the result of reading it.
std::optional<Load_result> later_version(const Heading& heading) {
    const std::optional<Version> version = heading.version();
    // A heading without a readable version is not treated as later; the caller goes on to judge it
    // by other means.
    if (!version || !version->is_later())
        return std::nullopt;
    return Load_result{
        .outcome = Load_result::Outcome::newer, .which_lang = language_of(heading), .version = *version};
}

} // namespace

// A later version takes precedence over damage, since this program can't judge such a save.
// Otherwise the result is damaged, with the language if the heading gives one but without details
// of the damage.
Load_result Data::unpacked_wrongly(const Heading& heading) {
    return later_version(heading).value_or(
        Load_result{.outcome = Load_result::Outcome::damaged, .which_lang = language_of(heading)});
}

void Data::write(const World& world, std::span<const Reward> waiting, std::string& json) {
    // The form writes straight into `json`, and the waiting rewards go to it directly because they
    // are not part of the world. `finish` comes last, once the record is complete.
    Json_writer form(json, waiting);
    form.record([&] { saved_keys(form, world); });
    form.finish();
}

Load_result Data::read(std::string_view json, World& world) {
    return read(heading_of(json), json, world);
}

Load_result Data::read(const Heading& heading, std::string_view json, World& world) {
    // A later version may have changed anything else, so its save is neither read nor judged; and a text
    // without a version is no saved game, whatever else it holds.
    if (auto later = later_version(heading))
        return *std::move(later);
    const std::optional<Language> which_lang = language_of(heading);
    // Comes before the version is taken apart, so that a text which is no saved game is reported
    // as such and not as damaged.
    if (!heading.has_game())
        return {.outcome = Load_result::Outcome::no_game, .which_lang = which_lang};
    try {
        const std::array<int, 3> version = saved_version(heading);
        const auto [major, minor, patch] = version;
        // Built on the first load that gets this far and then reused, since it doesn't depend on
        // the save. The shape for the save's own version is made anew each time.
        static const Shape every_version = saved_shape();
        // The load works on a copy, which has two effects: a key that the save lacks keeps the
        // value that `world` had, and a load that fails halfway leaves `world` untouched. For
        // new-game defaults, the caller has to pass a world in that state.
        World loaded = world;
        {
            // The lists read apart keep their shape. Freed before the world is given back, so that the next
            // file parsed finds its memory.
            const Shape shape = read_shape(version_number(major, minor, patch));
            Json_document document;
            // Damage found by the parser is thrown, so that it takes the same way out as damage
            // found while reading or checking.
            if (auto damage = parse_saved_form(json, shape, every_version, document))
                throw *std::move(damage);
            read_world(document, json, version, loaded);
        }
        world = std::move(loaded);
        return {.which_lang = which_lang, .version = {major, minor, patch}};
    } catch (const Damage& damage) {
        // Only `Damage` becomes a result. Any other exception, such as `std::bad_alloc`, passes to
        // the caller, again with `world` unchanged if it was thrown before the move.
        return damaged(damage, which_lang);
    }
}

void Data::take_up(World&& loaded, World& world) {
    // So that a game which loaded at the start is taken up whatever memory is left.
    static_assert(std::is_nothrow_move_assignable_v<World>);
    // The language in use now wins over the one that the loaded world carries, and the catalogues
    // below stay with it, since their names are in one language.
    loaded.which_lang = world.which_lang;
    // The catalogues are moved across before the final assignment, which would otherwise replace
    // them with those of the loaded world. They are moved and not copied, so nothing has to be
    // allocated.
    loaded.room.area_arr = std::move(world.room.area_arr);
    loaded.creature.creature_base_arr = std::move(world.creature.creature_base_arr);
    loaded.adv.adv_base_arr = std::move(world.adv.adv_base_arr);
    loaded.equipment.eq_arr = std::move(world.equipment.eq_arr);
    loaded.dungeon.other_dungeon_arr = std::move(world.dungeon.other_dungeon_arr);
    // From here on `loaded` has been moved from, and the caller shouldn't rely on its contents.
    world = std::move(loaded);
}

} // namespace quarnel
