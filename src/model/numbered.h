/*
 * Lets tables be indexed by numbers that start at 1, plain or enumerators, over an ordinary
 * zero-based array. Both index operators go through `offset`, which alone checks the range and
 * shifts by one.
 */
#pragma once

#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <type_traits>

namespace quarnel {

/// The number that an enumerator stands for.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int number_of(Enum value) {
    return static_cast<int>(value);
}

/// An array of entries 1 to `Count`, indexed by number or by the enum `Key`.
template <typename T, int Count, typename Key = int>
struct Numbered {
    std::array<T, Count> entries{};

    static constexpr int count() { return Count; }

    // An enum other than `Key` does not compile as an index, so a table can't be read with the
    // numbers of another.
    template <typename Index>
    requires std::integral<Index> || std::same_as<Index, Key>
    constexpr T& operator[](Index number) { return entries[offset(static_cast<int>(number))]; }

    template <typename Index>
    requires std::integral<Index> || std::same_as<Index, Key>
    constexpr const T& operator[](Index number) const { return entries[offset(static_cast<int>(number))]; }

    constexpr auto begin() { return entries.begin(); }
    constexpr auto end() { return entries.end(); }
    constexpr auto begin() const { return entries.begin(); }
    constexpr auto end() const { return entries.end(); }

    bool operator==(const Numbered&) const = default;

    // With a `Count` of 5, number 1 gives 0 and 5 gives 4, while 0 and 6 fail the assert.
    static constexpr std::size_t offset(int number) {
        assert(number >= 1 && number <= Count);
        return static_cast<std::size_t>(number - 1);
    }
};

} // namespace quarnel
