/// Exact signed distances to a closed outline, sampled on a grid.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

struct OutlineEdge {
    Vec2 from;  ///< texels
    Vec2 to;
};

/// One byte a texel, bottom row first. The outline is at 127.5; 255 is `range` texels inside it, 0 as far outside.
/// Contours may run either way round, but must not cross.
std::vector<uint8_t> RenderDistanceField(std::span<const OutlineEdge> edges, int width, int height, float range);

}  // namespace vantrel
