#pragma once

#include <cstdint>

namespace vantrel::Dorvan {

/// Where a path may go.
enum class PathSpace : std::int32_t {
    xyz,  ///< anywhere
    xy,   ///< in the plane z = 0
    xz,   ///< on the ground plane, y = 0
};

}  // namespace vantrel::Dorvan
