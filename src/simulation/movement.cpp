#include "simulation/movement.h"

#include "simulation/gains.h"

#include <algorithm>

namespace quarnel {
namespace {

/// A way out of a cell: one step along one coordinate, between two rooms that open towards each other.
struct Direction {
    int Place::*coordinate;
    int step;
    bool Area::*way_out;
    bool Area::*way_in;
};

constexpr Direction directions[] = {
    {&Place::y, -1, &Area::dir_up_yn, &Area::dir_down_yn},
    {&Place::x, -1, &Area::dir_left_yn, &Area::dir_right_yn},
    {&Place::y, +1, &Area::dir_down_yn, &Area::dir_up_yn},
    {&Place::x, +1, &Area::dir_right_yn, &Area::dir_left_yn},
    {&Place::floor, -1, &Area::dir_up_stair_yn, &Area::dir_down_stair_yn},
    {&Place::floor, +1, &Area::dir_down_stair_yn, &Area::dir_up_stair_yn},
};

enum class Mode { explore, backtrack, wander };

struct Move {
    Place to;
    int slot = 0;
};

/// The moves to pick from: at most one for each direction, and staying.
class Candidates {
public:
    void add(Move move) { moves_[count_++] = move; }
    bool empty() const { return count_ == 0; }
    Move pick(Dice& dice) const { return moves_[dice.roll(count_) - 1]; }

private:
    std::array<Move, std::size(directions) + 1> moves_;
    int count_ = 0;
};

std::optional<Move> allowed_move(const World& world, const qn_advanturer& adventurer,
                                 const Direction& direction) {
    Place to = adventurer.at;
    to.*direction.coordinate += direction.step;
    if (!to.on_grid() || to.floor < 0 || to.floor > world.dungeon.max_floor)
        return std::nullopt;
    if (!(world.area_at(adventurer.at).*direction.way_out))
        return std::nullopt;
    const Area& beyond = world.area_at(to);
    if (!(beyond.*direction.way_in) || !beyond.admits(adventurer.lv))
        return std::nullopt;
    const std::optional<int> slot = world.cell(to).free_slot();
    return slot ? std::optional(Move{to, *slot}) : std::nullopt;
}

bool leads_back(const std::vector<Place>& route, const Direction& direction) {
    if (route.size() < 2)
        return false;
    const Place& before = route[route.size() - 2];
    return (before.*direction.coordinate - route.back().*direction.coordinate) * direction.step > 0;
}

Candidates judge_dir(const World& world, const qn_advanturer& adventurer, Mode mode) {
    Candidates candidates;
    for (const Direction& direction : directions) {
        if (mode == Mode::backtrack && !leads_back(adventurer.route, direction))
            continue;
        const std::optional<Move> move = allowed_move(world, adventurer, direction);
        if (!move)
            continue;
        if (mode != Mode::explore || (move->to.in_dungeon() && !adventurer.know_yn_arr.knows(move->to)))
            candidates.add(*move);
    }
    if (mode == Mode::wander)
        candidates.add({adventurer.at, adventurer.at_order});
    return candidates;
}

/// Also notes whether the adventurer has lost its route, and winds the route back for a step along it.
Candidates choose_route(const World& world, qn_advanturer& adventurer) {
    if (adventurer.stat == Adv_state::feared)
        return judge_dir(world, adventurer, Mode::wander);
    if (!adventurer.satisfied()) {
        if (const Candidates onward = judge_dir(world, adventurer, Mode::explore); !onward.empty()) {
            adventurer.random_move = false;
            return onward;
        }
    }
    if (!adventurer.random_move) {
        if (const Candidates back = judge_dir(world, adventurer, Mode::backtrack); !back.empty()) {
            // The step puts the cell that it returns to on top again.
            adventurer.route.resize(adventurer.route.size() - 2);
            return back;
        }
    }
    adventurer.random_move = true;
    return judge_dir(world, adventurer, Mode::wander);
}

void take_stair(Tick& tick, qn_advanturer& adventurer, Place to) {
    const int from = adventurer.at.floor;
    const bool followed = adventurer.idd == tick.world.trace_idd;
    tick.leave_floor(adventurer);
    adventurer.at = to;
    tick.join_floor(adventurer, !followed);
    if (followed && to.in_dungeon())
        tick.listener.follow_to_floor(from, to.floor);

    if (to.floor > from && to.floor > adventurer.max_floor) {
        get_sati(adventurer, Feat::new_floor);
        adventurer.max_floor = to.floor;
        adventurer.know_yn_arr.start_floor(to.floor + 1);
    }
}

/// Backtracking stops at a stay, two equal entries in a row, so nothing before the last one matters.
void forget_dead_route(std::vector<Place>& route) {
    const auto stay = std::adjacent_find(route.rbegin(), route.rend());
    if (stay != route.rend())
        route.erase(route.begin(), std::next(stay, 2).base());
}

void arrive(Tick& tick, qn_advanturer& adventurer, int slot) {
    const Place at = adventurer.at;
    adventurer.at_order = slot;
    tick.world.cell(at).space_arr[slot] = false;
    if (tick.shows(at))
        tick.listener.show_adv_slot(at, slot, adventurer.pro, adventurer.idd == tick.world.trace_idd);

    adventurer.know_yn_arr.mark(at);
    adventurer.route.push_back(at);
    if (std::ssize(adventurer.route) > long_route)
        forget_dead_route(adventurer.route);
}

} // namespace

void move_adventurer(Tick& tick, qn_advanturer& adventurer) {
    const Move move = choose_route(tick.world, adventurer).pick(tick.dice);
    tick.free_slot(adventurer);
    if (move.to.floor == adventurer.at.floor)
        adventurer.at = move.to;
    else
        take_stair(tick, adventurer, move.to);
    // The surface has no slots, and whoever reaches it is gone by the end of the tick.
    if (move.to.in_dungeon())
        arrive(tick, adventurer, move.slot);
}

} // namespace quarnel
