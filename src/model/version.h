#pragma once

#include <cstdint>

namespace quarnel {

/// The version of this build: major, minor and patch. Every save carries it.
constexpr int version_num_1 = 1;
constexpr int version_num_2 = 0;
constexpr int version_num_3 = 81;

/// The versions compared as one number, as the rules compare them, in the type of the parts given.
template <typename Number>
constexpr Number version_number(Number major, Number minor, Number patch) {
    return major * 10000 + minor * 100 + patch;
}

constexpr int build_version = version_number(version_num_1, version_num_2, version_num_3);

/// A version as a save gives it, each part any whole number that 64 bits hold.
struct Version {
    std::int64_t major = 0;
    std::int64_t minor = 0;
    std::int64_t patch = 0;

    bool operator==(const Version&) const = default;

    /// Whether a later build than this one wrote it. The one number is made in 128 bits, which hold it for
    /// any parts, so that no part can spill past another whatever its size or sign.
    constexpr bool is_later() const {
        __extension__ using Wide = __int128;
        return version_number<Wide>(major, minor, patch) > build_version;
    }
};

constexpr Version this_version{version_num_1, version_num_2, version_num_3};

} // namespace quarnel
