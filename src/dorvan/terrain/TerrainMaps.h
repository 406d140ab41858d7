/// The arithmetic that the terrain's passes share.
#pragma once

#include "engine/math/Math.h"

namespace vantrel::Dorvan {

/// The kit's kernels run in square thread groups of this side.
constexpr int kThreadGroupSide = 8;

/// The thread groups that cover so many threads along one axis.
constexpr int ThreadGroupsFor(int threads) {
    return (threads + kThreadGroupSide - 1) / kThreadGroupSide;
}

/// The texels of a map over a box's x and z, each 1..`limit`. A count beyond the integers gives 1.
inline Vec2i MapSizeFor(const Vec3& boxSize, float texelsPerMetre, int limit) {
    const auto texels = [&](float length) {
        const int wanted = CeilToInt(texelsPerMetre * length);
        return wanted == std::numeric_limits<int>::max() ? 1 : std::max(1, std::min(wanted, limit));
    };
    return {texels(boxSize.x), texels(boxSize.z)};
}

}  // namespace vantrel::Dorvan
