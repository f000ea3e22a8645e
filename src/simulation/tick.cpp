/*
 * Passes changes in the world on to the listener during a tick. Bars, doggy points, slots and
 * sounds are reported when their place is on the shown floor, while the floor dots are reported
 * for any dungeon floor. Sounds are collected first and played later by play_sounds.
 */
#include "simulation/tick.h"

#include "simulation/bars.h"

namespace quarnel {
namespace {

int people_on(const World& world, int floor) {
    return static_cast<int>(world.floor_people_no_arr[floor].size());
}

} // namespace

void Tick::show_creature_bar(int index) const {
    const qn_creature& owned = world.creature.creature_arr[index];
    if (shows(owned.at))
        listener.set_creature_bar(index, owned.alive(), creature_bar(world, owned));
}

void Tick::show_device_bar(Device_kind kind, int index) const {
    const Device& device = world.devices[kind][index];
    if (shows(device.at))
        listener.set_device_bar(kind, index, device_bar(world, kind, device));
}

void Tick::show_doggy_point(Doggy_kind kind, int index) const {
    const qn_doggy& doggy = world.doggies[kind][index];
    if (doggy.open_yn && shows(doggy.at))
        listener.set_doggy_point(kind, index, doggy.live_yn);
}

void Tick::raise(Tick_sound sound, Place at) {
    // Sets one bit per kind of sound, so ten blows in a tick are heard as one. The floor is tested
    // now, not when the sounds are played.
    if (shows(at))
        sounds_.set(number_of(sound));
}

void Tick::play_sounds() {
    // The crash of a room drowns the blows on it.
    if (sounds_[number_of(Tick_sound::room_break)])
        sounds_.reset(number_of(Tick_sound::room_atk));
    for (std::size_t sound = 0; sound < sounds_.size(); ++sound)
        if (sounds_[sound])
            listener.play(static_cast<Tick_sound>(sound));
}

void Tick::free_slot(const qn_advanturer& adventurer) const {
    world.cell(adventurer.at).space_arr[adventurer.at_order] = true;
    if (shows(adventurer.at))
        listener.clear_adv_slot(adventurer.at, adventurer.at_order);
}

void Tick::join_floor(const qn_advanturer& adventurer, bool with_dot) const {
    // Added first, so the count includes the newcomer: a third person on the floor lights dot 3.
    world.refresh_floor_people(Op::add, adventurer);
    if (with_dot && adventurer.at.in_dungeon())
        listener.show_floor_dot(adventurer.at.floor, people_on(world, adventurer.at.floor));
}

void Tick::leave_floor(const qn_advanturer& adventurer) const {
    // Reported before the removal, so the count still includes the leaver and dot 3 of three goes
    // out. The adventurer's position must still be the floor it leaves.
    if (adventurer.at.in_dungeon())
        listener.hide_floor_dot(adventurer.at.floor, people_on(world, adventurer.at.floor));
    world.refresh_floor_people(Op::remove, adventurer);
}

} // namespace quarnel
