/*
 * Checks that Field_index maps each added name to the rank it was first given, and answers null
 * for other names and when nothing was added. The names are chosen to collide, to outgrow the
 * table and to run from empty to longer than 16 bytes.
 */
#include "model/json_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnel {
namespace {

TEST(Field_index, finds_each_name_and_nothing_else) {
    // Names of one length that share their first and last 8 bytes, and so their place in the table; more
    // names than fit the first table; and one given twice.
    const std::vector<std::string> names = {"floor_c_plus_damage",
                                            "floor_c_plXs_damage",
                                            "floor_c_minu_damage",
                                            "floor_t_plus_damage",
                                            "hp",
                                            "max_hp",
                                            "at_x",
                                            "at_y",
                                            "at_floor",
                                            "a",
                                            "",
                                            "route_floor",
                                            "route_x",
                                            "route_y",
                                            "know_yn_arr"};
    Field_index index;
    for (std::size_t rank = 0; rank < names.size(); ++rank)
        index.add(names[rank], rank);
    // The name already has rank 4 from the loop above; the lookups below expect 4, so a second add
    // must not replace the first.
    index.add("hp", 99);
    for (std::size_t rank = 0; rank < names.size(); ++rank) {
        const std::size_t* const found = index.find(names[rank]);
        ASSERT_TRUE(found) << names[rank];
        EXPECT_EQ(*found, rank) << names[rank];
    }
    // The first of these matches a known name in length and in its first and last 8 bytes, so only
    // the middle tells them apart. The last is "hp" with a null byte as a third character, so the
    // length must count too.
    const std::vector<std::string> unknowns = {
        "floor_c_plYs_damage",       "floor_c_plus_damag",  "h", "hpp", "route_", "at_z",
        std::string(1'000'000, 'x'), std::string("hp\0", 3)};
    for (const std::string& unknown : unknowns)
        EXPECT_FALSE(index.find(unknown)) << unknown.substr(0, 20);
    EXPECT_FALSE(Field_index().find("hp"));
}

} // namespace
} // namespace quarnel
