/// Ready-made motions of a transform. Each is running when it is returned, and the endless ones run until killed.
#pragma once

#include "common/GeometryUtils.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Transform.h"

namespace vantrel::Extensions {

/// Springs up from scale 0.
Tween DoElasticPunchInTween(Transform& transform, float endScale = 1, float seconds = 1);
/// Swells, and ends at scale 1 whatever the scale was.
Sequence DoPunchSequence(Transform& transform, float punchScaleDifference = 0.25f, float seconds = 0.2f);

/// Drops an element of an overlay canvas in from the top of the main camera's view.
Tween DoBouncyFallInTween(Transform& transform, float endY, float seconds = 1);
Tween DoBouncyFallTween(Transform& transform, float endY, float seconds = 1, bool useLocalY = false);

/// Breathes endlessly about its present scale, starting at the smallest.
Sequence DoWaveSequence(Transform& transform, float waveScaleVaration = 0.1f, float waveSeconds = 1);
/// Right and left along world x, and back to where it is now.
Sequence DoHorizontalShakeSequence(Transform& transform, float shakeRadius = 10, float shakeHalfMoveSeconds = 0.05f,
                                   int shakesAmount = 2);

/// Changes parent at once and glides into the new one's origin and axes. The result is the move alone; the turn and the
/// scaling run beside it.
Tween DoMoveToNewParentTween(Transform& transform, const Handle<Transform>& newParent, float seconds = 0.5f,
                             Ease ease = Ease::InOutSine, float newScale = 1);
/// The result is the jump alone; the turn runs beside it, and there is none for a zero direction.
Sequence DoJumpAndLookAtDirectionSequence(Transform& transform, float jumpHeight = 1,
                                          const Vec3& lookAtDirection = kZero, float seconds = 0.4f);
/// Turns endlessly through one of its local Euler angles.
Sequence DoSpinSequence(Transform& transform, Utils::Dimension dimension, float spinSeconds = 1,
                        Ease easeMode = Ease::Linear);

}  // namespace vantrel::Extensions
