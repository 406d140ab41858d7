#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/math/Geometry.h"

namespace vantrel {

class CookedTriangles;

/// A collider's shape in Bullet's form, at its world scale.
struct CollisionShape {
    std::shared_ptr<CookedTriangles> triangles;  ///< what a triangle mesh's `native` refers to
    std::unique_ptr<btCollisionShape> native;    ///< none when there is nothing to collide with
    Vec3 offset;                                 ///< of `native`'s origin, in the object's axes

    /// The box around `native`, about its own origin.
    Bounds LocalBounds() const;
};

}  // namespace vantrel
