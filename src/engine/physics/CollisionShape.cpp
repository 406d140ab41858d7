/*
 * Asks Bullet for the box of a shape at the identity pose, which requires `native` to be set.
 */
#include "engine/physics/CollisionShape.h"

#include "engine/physics/BulletMath.h"

namespace vantrel {

Bounds CollisionShape::LocalBounds() const {
    btVector3 min;
    btVector3 max;
    native->getAabb(btTransform::getIdentity(), min, max);
    return Bounds::MinMax(FromBullet(min), FromBullet(max));
}

}  // namespace vantrel
