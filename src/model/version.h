#pragma once

namespace quarnel {

/// The version of this build: major, minor and patch. Every save carries it.
constexpr int version_num_1 = 1;
constexpr int version_num_2 = 0;
constexpr int version_num_3 = 81;

/// Versions are compared as one number.
constexpr int version_number(int major, int minor, int patch) {
    return major * 10000 + minor * 100 + patch;
}

constexpr int build_version = version_number(version_num_1, version_num_2, version_num_3);

} // namespace quarnel
