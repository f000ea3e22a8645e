/*
 * Expresses hit points and waiting times as a part of their whole, through one shared division.
 */
#include "simulation/bars.h"

namespace quarnel {
namespace {

double share(int part, int whole) {
    // A whole of 0 or less gives an empty bar instead of a division by zero; 25 of 50 gives 0.5.
    // Values are not clamped, so a part above the whole gives more than 1.
    return whole > 0 ? static_cast<double>(part) / whole : 0;
}

} // namespace

double creature_bar(const World& world, const qn_creature& owned) {
    return owned.alive() ? share(owned.hp, world.full_hp(owned))
                         : share(owned.running_time, owned.revival_wait());
}

double device_bar(const World& world, Device_kind kind, const Device& device) {
    return share(device.running_time, world.cell(device.at).restore_time(kind));
}

double room_bar(const qn_dungeon& cell) {
    return share(cell.room_hp, cell.room_max_hp);
}

} // namespace quarnel
