#pragma once

#include <cstdint>
#include <tuple>

namespace quarnel {

/// The version of this build: major, minor and patch. Every save carries it.
constexpr int version_num_1 = 1;
constexpr int version_num_2 = 0;
constexpr int version_num_3 = 81;

/// A version as a save gives it. Versions are ordered part by part, so that no part spills into the next,
/// however large a later version numbers it.
struct Version {
    std::int64_t major = 0;
    std::int64_t minor = 0;
    std::int64_t patch = 0;

    bool operator==(const Version&) const = default;
    bool operator<(const Version& other) const {
        return std::tie(major, minor, patch) < std::tie(other.major, other.minor, other.patch);
    }
};

constexpr Version this_version{version_num_1, version_num_2, version_num_3};

/// Up to this version, the versions that the rules compare as one number. Its minor and patch stay below 100,
/// as those of every version up to this one did.
constexpr int version_number(int major, int minor, int patch) {
    return major * 10000 + minor * 100 + patch;
}

constexpr int build_version = version_number(version_num_1, version_num_2, version_num_3);

} // namespace quarnel
