#pragma once

#include <limits>

#include "engine/math/Geometry.h"

namespace vantrel::Dorvan {

/// Grows an axis-aligned box around the points it is given. It starts inside out, so the first point sets both corners.
class MinMax3D {
public:
    Vec3 Min() const { return min; }
    Vec3 Max() const { return max; }

    void AddValue(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The box of the points so far; one of no size at the origin before the first.
    Bounds ToBounds() const { return min.x <= max.x ? Bounds::MinMax(min, max) : Bounds(); }

private:
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

}  // namespace vantrel::Dorvan
