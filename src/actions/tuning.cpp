/*
 * Adjusts what already stands in a room: trap levels, the balance of a doggy's points, and whether
 * a doggy is open. The lookups give pointers into the world's own lists, and the actions change
 * those records in place. Where a change affects the dungeon's force, the total is updated in the
 * same call.
 */
#include "actions/tuning.h"

#include <algorithm>

namespace quarnel {
namespace {

template <class Record>
std::vector<Record*> records_at(std::vector<Record>& list, Place at) {
    std::vector<Record*> found;
    for (Record& record : list)
        if (record.at == at)
            found.push_back(&record);
    return found;
}

} // namespace

std::vector<Device*> devices_at(World& world, Device_kind kind, Place at) {
    return records_at(world.devices[kind], at);
}

std::vector<qn_doggy*> pack_at(World& world, Doggy_kind kind, Place at) {
    return records_at(world.doggies[kind], at);
}

bool change_trap_lv(World& world, Device_kind kind, Device& trap, Op op) {
    // A step beyond 1 or `max_trap_lv` is turned down before the level or the force changes.
    const int lv = trap.lv + (op == Op::add ? 1 : -1);
    if (lv < 1 || lv > max_trap_lv)
        return false;
    trap.lv = lv;
    world.dungeon_force_count(op, device_rules[kind].force_kind, device_rules[kind].force_amount);
    return true;
}

bool shift_doggy_points(qn_doggy& doggy, int points) {
    // Clamped at both ends, with the sum unchanged. With attack 3 and defence 5, 10 points move
    // only 4, giving 7 and 1; -10 points move -2, giving 1 and 7.
    const int moved = std::max(1 - doggy.atk, std::min(points, doggy.def - 1));
    doggy.atk += moved;
    doggy.def -= moved;
    return moved != 0;
}

bool switch_doggy(World& world, Doggy_kind kind, qn_doggy& doggy, bool open_yn) {
    // Without this, opening an open doggy would count its force twice.
    if (doggy.open_yn == open_yn)
        return false;
    doggy.open_yn = open_yn;
    world.dungeon_force_count(open_yn ? Op::add : Op::remove, kind);
    return true;
}

} // namespace quarnel
