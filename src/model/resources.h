#pragma once

namespace quarnel {

enum class Resource { bone = 1, soul = 2, resentment = 3, devilcoin = 4 };

constexpr Resource resource_kinds[] = {Resource::bone, Resource::soul, Resource::resentment,
                                       Resource::devilcoin};

/// The most of one resource that the player can hold.
constexpr int resource_cap = 9'999'999;

/// A price. It is paid whole or not at all.
struct Cost {
    int bone = 0;
    int soul = 0;
    int resentment = 0;
    int devilcoin = 0;

    bool operator==(const Cost&) const = default;
};

/// An amount of one resource that the player has won.
struct Reward {
    Resource kind = Resource::bone;
    int amount = 0;

    bool operator==(const Reward&) const = default;
};

} // namespace quarnel
