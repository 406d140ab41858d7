/*
 * Builds motions from the engine's tweens, either a single one with an ease or a sequence whose
 * steps follow each other. Several take their end points from the transform as it stands at the
 * call, so starting one in the middle of another motion makes that passing pose its base. Turns
 * and scalings that accompany a motion are separate tweens, which stopping the returned one does
 * not stop.
 */
#include "common/TweenExtensions.h"

#include "common/ScreenUtils.h"
#include "common/TransformExtensions.h"
#include "engine/animation/TransformTweens.h"
#include "engine/gfx/Camera.h"

namespace vantrel::Extensions {

Tween DoElasticPunchInTween(Transform& transform, float endScale, float seconds) {
    transform.SetLocalScale(kZero);
    return Tweens::LocalScale(transform, Vec3(endScale), seconds).SetEase(Ease::OutElastic);
}

Sequence DoPunchSequence(Transform& transform, float punchScaleDifference, float seconds) {
    // By default the scale goes to 1.25 in 0.1 seconds and to 1 in another 0.1.
    return Sequence::Create()
        .Append(Tweens::LocalScale(transform, kOne + punchScaleDifference, seconds / 2))
        .Append(Tweens::LocalScale(transform, kOne, seconds / 2));
}

Tween DoBouncyFallInTween(Transform& transform, float endY, float seconds) {
    // On an overlay canvas a world unit is a pixel, so the height of the view is the y of its top
    // edge: 1920 for a view 1920 pixels high.
    SetPositionY(transform, static_cast<float>(Utils::CameraOrMain().PixelSize().y));
    return DoBouncyFallTween(transform, endY, seconds);
}

Tween DoBouncyFallTween(Transform& transform, float endY, float seconds, bool useLocalY) {
    const auto move = useLocalY ? Tweens::LocalMoveY : Tweens::MoveY;
    return move(transform, endY, seconds).SetEase(Ease::OutBounce);
}

Sequence DoWaveSequence(Transform& transform, float waveScaleVaration, float waveSeconds) {
    // Both limits are read before the scale is set below; otherwise the largest would be measured
    // from the smallest. From scale 1 they are 0.9 and 1.1 by default, and each loop ends where it
    // began, so the repeat shows no jump.
    const Vec3 smallest = transform.LocalScale() - waveScaleVaration;
    const Vec3 largest = transform.LocalScale() + waveScaleVaration;
    transform.SetLocalScale(smallest);
    Sequence wave = Sequence::Create();
    wave.Append(Tweens::LocalScale(transform, largest, waveSeconds / 2))
        .Append(Tweens::LocalScale(transform, smallest, waveSeconds / 2))
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kEndless);
    return wave;
}

Sequence DoHorizontalShakeSequence(Transform& transform, float shakeRadius, float shakeHalfMoveSeconds,
                                   int shakesAmount) {
    const Vec3 rest = transform.Position();
    const Sequence shake = Sequence::Create();
    // Two shakes make five moves with the one back to rest, 0.25 seconds by default. The moves
    // between the sides cover twice the radius in the same time as the first.
    for (int i = 0; i < shakesAmount; ++i) {
        for (const Vec3& side : {kRight, kLeft})
            shake.Append(Tweens::Move(transform, rest + side * shakeRadius, shakeHalfMoveSeconds));
    }
    return shake.Append(Tweens::Move(transform, rest, shakeHalfMoveSeconds));
}

Tween DoMoveToNewParentTween(Transform& transform, const Handle<Transform>& newParent, float seconds, Ease ease,
                             float newScale) {
    // Comes before the tweens, whose local zero then means the new parent's origin and axes.
    transform.SetParent(newParent);
    Tweens::LocalScale(transform, Vec3(newScale), seconds).SetEase(ease);
    Tweens::LocalRotateEuler(transform, kZero, seconds).SetEase(ease);
    return Tweens::LocalMove(transform, kZero, seconds).SetEase(ease);
}

Sequence DoJumpAndLookAtDirectionSequence(Transform& transform, float jumpHeight, const Vec3& lookAtDirection,
                                          float seconds) {
    // A zero direction gives no rotation to look along. The turn takes the whole time, while the
    // rise and the fall take half each.
    if (Normalized(lookAtDirection) != kZero) Tweens::Rotate(transform, LookRotation(lookAtDirection), seconds);
    const float ground = transform.Position().y;
    return Sequence::Create()
        .Append(Tweens::MoveY(transform, ground + jumpHeight, seconds / 2).SetEase(Ease::OutSine))
        .Append(Tweens::MoveY(transform, ground, seconds / 2).SetEase(Ease::InSine));
}

Sequence DoSpinSequence(Transform& transform, Utils::Dimension dimension, float spinSeconds, Ease easeMode) {
    using enum Utils::Dimension;
    // The comparisons become 1 or 0, so Y gives (0, 360, 0). A start at 30 ends at 390, the same
    // pose, and the loops join up.
    const Vec3 fullTurn = Vec3(dimension == X, dimension == Y, dimension == Z) * 360.0f;
    Sequence spin = Sequence::Create();
    spin.Append(Tweens::LocalRotateEuler(transform, transform.LocalEulerAngles() + fullTurn, spinSeconds))
        .SetEase(easeMode)
        .SetLoops(Tween::kEndless);
    return spin;
}

}  // namespace vantrel::Extensions
