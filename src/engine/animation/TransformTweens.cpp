/*
 * Pairs a getter and a setter of the transform with an end value and a duration, and hands them to
 * `Tween::To`. The functions differ only in the property they bind and its space; the two height
 * tweens share a helper that exposes y as a single number.
 */
#include "engine/animation/TransformTweens.h"

namespace vantrel::Tweens {
namespace {

template <class GetPosition, class SetPosition>
Tween MoveHeight(Transform& transform, GetPosition get, SetPosition set, float end, float seconds) {
    const auto getY = [get](const Transform& target) { return (target.*get)().y; };
    const auto setY = [get, set](Transform& target, float y) {
        // Reads the position again at each write, so x and z keep what others have set since the
        // tween began. The lambdas hold copies of the member pointers, since they are used after
        // this function returns.
        const Vec3 position = (target.*get)();
        (target.*set)({position.x, y, position.z});
    };
    return Tween::To(transform, getY, setY, end, seconds);
}

}  // namespace

Tween Move(Transform& transform, const Vec3& end, float seconds) {
    return Tween::To(transform, &Transform::Position, &Transform::SetPosition, end, seconds);
}

Tween LocalMove(Transform& transform, const Vec3& end, float seconds) {
    return Tween::To(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}

Tween MoveY(Transform& transform, float end, float seconds) {
    return MoveHeight(transform, &Transform::Position, &Transform::SetPosition, end, seconds);
}

Tween LocalMoveY(Transform& transform, float end, float seconds) {
    return MoveHeight(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}

Tween LocalScale(Transform& transform, const Vec3& end, float seconds) {
    return Tween::To(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}

Tween Rotate(Transform& transform, const Quat& end, float seconds) {
    return Tween::To(transform, &Transform::Rotation, &Transform::SetRotation, end, seconds);
}

// Since the start is read in 0..360, a transform set to -10 degrees starts from 350, and an end of
// 0 takes it back through 350 degrees rather than on by 10.
Tween LocalRotateEuler(Transform& transform, const Vec3& endDegrees, float seconds) {
    return Tween::To(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, endDegrees, seconds);
}

}  // namespace vantrel::Tweens
