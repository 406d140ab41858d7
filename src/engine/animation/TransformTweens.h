/// Tweens of a transform's pose. Whatever is not called local is in world space.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Transform.h"

namespace vantrel::Tweens {

Tween Move(Transform& transform, const Vec3& end, float seconds);
Tween LocalMove(Transform& transform, const Vec3& end, float seconds);
/// These two leave x and z to whatever else moves the transform.
Tween MoveY(Transform& transform, float end, float seconds);
Tween LocalMoveY(Transform& transform, float end, float seconds);

Tween LocalScale(Transform& transform, const Vec3& end, float seconds);

/// The short way round.
Tween Rotate(Transform& transform, const Quat& end, float seconds);
/// Through the angles themselves, from their reading in 0..360, so that 360 degrees more make a full turn.
Tween LocalRotateEuler(Transform& transform, const Vec3& endDegrees, float seconds);

}  // namespace vantrel::Tweens
