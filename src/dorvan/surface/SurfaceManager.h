#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace vantrel {
class Collider;
}

namespace vantrel::Dorvan {

/// Turns contacts into `SurfaceEvents`. On a collider beside a `TerrainSurfaceDefinition` the terrain says which
/// surfaces were hit; on any other, the tag of its object is the surface.
class SurfaceManager {
public:
    /// `velocity` is the reporting body's at the point. All in world space. A missing collider is ignored.
    static void ReportContact(const Handle<Collider>& collider, const Vec3& point, const Vec3& velocity,
                              const Vec3& normal = kUp);
};

}  // namespace vantrel::Dorvan
