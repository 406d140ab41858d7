/// Conversions to and from Bullet's types. Its arithmetic has no handedness, so the numbers pass unchanged.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Math.h"

namespace vantrel {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()));
}

}  // namespace vantrel
