/*
 * Lays an owned item in a room, keeping the item's record, the room's cell and the dungeon's
 * totals in step.
 */
#include "actions/items.h"

namespace quarnel {

Refusal check_equip(World& world, int item, Place at) {
    qn_equipment_stat& stat = world.equipment.eq_stat_arr[item];
    if (!stat.have_yn)
        return Hint::have_no_eq_now;

    // Both rooms are emptied before the new place is written; afterwards, the second call would
    // take up the item just laid.
    if (stat.laid())
        world.remove_area_eq(stat.at);
    world.remove_area_eq(at);
    stat.at = at;
    world.cell(at).eq = item;
    world.dungeon_reputation_count(Op::add, Reputation_kind::item, item);
    world.set_dungeon_area_data(Op::add, at, item);
    return {};
}

} // namespace quarnel
