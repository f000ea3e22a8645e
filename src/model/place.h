#pragma once

#include <array>

namespace quarnel {

constexpr int dungeon_width = 5;
constexpr int dungeon_height = 5;

/// The position of a cell. Floor 0 is the surface; x runs from 1 at the left and y from 1 at the top.
/// All zeros is nowhere, the place of every creature and item that is not placed.
struct Place {
    int floor = 0;
    int x = 0;
    int y = 0;

    constexpr bool in_dungeon() const { return floor > 0; }
    constexpr Place above() const { return {floor - 1, x, y}; }
    constexpr Place below() const { return {floor + 1, x, y}; }

    /// Whether x and y lie within the cells that are played.
    constexpr bool on_grid() const { return x >= 1 && x <= dungeon_width && y >= 1 && y <= dungeon_height; }

    bool operator==(const Place&) const = default;
};

constexpr Place nowhere{};

/// The up stair where adventurers appear.
constexpr Place entrance{1, 5, 1};

/// The 25 cells of a floor that are played, column by column.
constexpr auto places_on(int floor) {
    std::array<Place, dungeon_width * dungeon_height> places;
    auto next = places.begin();
    for (int x = 1; x <= dungeon_width; ++x)
        for (int y = 1; y <= dungeon_height; ++y)
            *next++ = {floor, x, y};
    return places;
}

} // namespace quarnel
