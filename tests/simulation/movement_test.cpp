/*
 * Follows adventurers cell by cell through exploring, retreating, wandering in fear and changing
 * floors. Loaded dice fix which of the open ways is taken, and unloaded dice check what must hold
 * whatever they show. The route is the record behind most of these checks: it grows with steps
 * forward and with stays, shrinks on the way back, and ends in an exit when it leads to the place
 * above the entrance.
 */
#include "simulation/arena.h"
#include "simulation/movement.h"

namespace quarnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The numbers are floor, column and row: the entrance is column 5 of row 1, written 5-1 in the
// views.
constexpr Place west_of_entrance{1, 4, 1};
constexpr Place south_of_entrance{1, 5, 2};

/// Leaves the entrance one way on: to the west, through `kind`.
void leave_one_way(Arena& arena, Room_kind kind) {
    // With rock to the south, the western cell alone decides whether the adventurer gets in.
    arena.build(Room_kind::rock, south_of_entrance);
    arena.build(kind, west_of_entrance);
}

TEST(Movement, an_explorer_picks_among_the_new_cells_in_order_and_never_the_surface) {
    // There are two ways on, so the third face wraps round to the west. If the surface were among
    // the choices, that face would pick it.
    const Place by_face[] = {west_of_entrance, south_of_entrance, west_of_entrance};
    for (std::size_t face = 0; face < std::size(by_face); ++face) {
        Arena arena;
        const qn_advanturer& adventurer = arena.admit(1, entrance);
        arena.dice.load(face);
        arena.tick();
        EXPECT_EQ(adventurer.at, by_face[face]);
    }
}

TEST(Movement, an_explorer_sees_every_cell_once_and_retraces_its_way_out) {
    Arena arena;
    arena.dice.unload();
    const qn_advanturer& adventurer = arena.admit(1, entrance);
    // 14 corridors, each entered once and left backwards once.
    arena.tick(28);
    // Stepping back removes cells from the route, so after 14 steps in and 14 out it is as short
    // as at the start. One more step back leads to the surface and takes the adventurer off the
    // list.
    EXPECT_THAT(adventurer.route, ElementsAre(entrance.above(), entrance));
    for (const Place at : places_on(1))
        EXPECT_EQ(adventurer.know_yn_arr.knows(at), at.y <= 3);

    arena.tick();
    EXPECT_THAT(arena.world.adv.adv_arr, IsEmpty());
    EXPECT_THAT(arena.heard.views, ElementsAre("clear 5-1/1", "floor 1 dot 1 off"));
}

TEST(Movement, doors_gates_and_crowds_bar_the_way) {
    const struct {
        Room_kind kind;
        int lv, crowd, slot; ///< slot 0 if it cannot get in
    } cases[] = {
        {Room_kind{29}, 1, 0, 1}, // left and right
        {Room_kind{30}, 1, 0, 0}, // up and down
        {Room_kind::low_level_gate, 2, 0, 1},
        {Room_kind::low_level_gate, 3, 0, 0},
        {Room_kind::high_level_gate, 9, 0, 0},
        {Room_kind::high_level_gate, 10, 0, 1},
        {Room_kind::corridor, 1, 2, 3},
        {Room_kind::corridor, 1, 10, 0},
    };
    for (const auto& each : cases) {
        Arena arena;
        leave_one_way(arena, each.kind);
        arena.admit(1, entrance).lv = each.lv;
        for (int slot = 1; slot <= each.crowd; ++slot)
            arena.world.cell(west_of_entrance).space_arr[slot] = false;
        arena.tick();
        const std::vector<qn_advanturer>& inside = arena.world.adv.adv_arr;
        // One that cannot get in has no way but out, and is gone within the same tick. Staying at
        // the entrance would show its slot there instead of 0. Slots are filled from the lowest
        // free one, so a crowd of 2 leaves slot 3.
        EXPECT_EQ(inside.empty() ? 0 : inside[0].at_order, each.slot) << number_of(each.kind);
    }
}

TEST(Movement, one_whose_way_back_is_blocked_wanders_until_it_explores_again) {
    Arena arena;
    arena.dice.load(0);
    qn_advanturer& adventurer = arena.admit(1, entrance);
    arena.tick(2);
    adventurer.sati = adventurer.sati_point;
    arena.build(Room_kind::rock, west_of_entrance);
    arena.tick(2);
    EXPECT_TRUE(adventurer.random_move);
    // Wandering steps are added to the route, not taken off: two cells at the start, two explored
    // and two wandered make 6.
    EXPECT_EQ(adventurer.route.size(), 6U);

    adventurer.sati = 0;
    arena.tick();
    EXPECT_FALSE(adventurer.random_move);
}

TEST(Movement, the_feared_wander_and_may_stumble_out) {
    Arena arena;
    qn_advanturer& adventurer = arena.admit(1, entrance);
    // Fear puts the surface and standing still among the choices, which an explorer does not have.
    // A stay is written to the route as the same cell twice.
    adventurer.stat = Adv_state::feared;
    // Left, down, up the stair, or stay.
    arena.dice.load(3);
    arena.tick();
    EXPECT_THAT(adventurer.route, ElementsAre(entrance.above(), entrance, entrance));
    arena.dice.load(2);
    arena.tick();
    EXPECT_EQ(arena.world.adv_escape, 1);
}

TEST(Movement, a_stair_changes_the_floor_lists_and_only_a_new_depth_satisfies) {
    Arena arena;
    arena.build(Room_kind::down_stair);
    const qn_advanturer& first = arena.admit();
    arena.world.trace_idd = arena.admit(2).idd;
    arena.tick();
    // Dots are numbered by the head count of the floor, so the first to leave puts out dot 2 and
    // the second dot 1. The view changes floor with the second, which is the one being traced.
    EXPECT_THAT(arena.heard.views, ElementsAre("clear 3-5/1", "floor 1 dot 2 off", "floor 2 dot 1 on",
                                               "clear 3-5/2", "floor 1 dot 1 off", "follow 1 to 2"));
    EXPECT_THAT(arena.world.floor_people_no_arr, ElementsAre(IsEmpty(), IsEmpty(), ElementsAre(1, 2)));
    EXPECT_EQ(first.max_floor, 2);
    EXPECT_EQ(first.know_yn_arr.floor_count(), 4);

    arena.tick();
    EXPECT_THAT(arena.heard.views, testing::IsSupersetOf({"follow 2 to 1", "class 2 at 3-5/2 followed"}));
    // This third move goes down again. Floor 2 is no longer a new depth, so the sati of 6 is that
    // of the first descent.
    arena.dice.load(0);
    arena.tick();
    EXPECT_EQ(first.at, pit.below());
    EXPECT_EQ(first.sati, 6);
}

// A stay is two equal cells in a row, and a cut keeps the route from the first of them. The
// walled-in adventurer adds a stay per tick and is cut to its last pair.
TEST(Movement, a_long_route_is_cut_back_to_its_last_stay_and_no_further) {
    Arena arena;
    arena.build(Room_kind::corridor);
    const qn_advanturer& walled_in = arena.admit();
    arena.tick(long_route - 1);
    EXPECT_EQ(std::ssize(walled_in.route), long_route);
    arena.tick();
    EXPECT_THAT(walled_in.route, ElementsAre(pit, pit));

    qn_advanturer& far_travelled = arena.admit(1, entrance);
    for (int step = 0; step < long_route / 2; ++step)
        far_travelled.route.insert(far_travelled.route.end(), {south_of_entrance, entrance});
    arena.tick();
    // No two neighbours are equal here, so nothing may be cut although the limit is passed: 2
    // cells at the start, long_route added and 1 step.
    EXPECT_EQ(std::ssize(far_travelled.route), long_route + 3);
    // This makes a stay at 500 and 501. The next cut drops the 500 cells before it and leaves the
    // rest of the way back whole.
    far_travelled.route[500] = far_travelled.route[501];
    arena.tick();
    EXPECT_EQ(std::ssize(far_travelled.route), long_route + 4 - 500);
}

} // namespace
} // namespace quarnel
