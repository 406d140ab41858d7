#include "common/MoverExtensions.h"

#include "engine/animation/TransformTweens.h"
#include "engine/math/Random.h"

namespace vantrel::Extensions {

Routine ScaleCoroutine(SceneObjects objects, float startScale, float endScale, float seconds, Ease ease) {
    for (const Handle<SceneObject>& object : objects) object->transform().SetLocalScale(Vec3(startScale));
    const ScaleTarget target{endScale, seconds, ease};
    co_await ScaleCoroutine(std::move(objects), target);
}

Routine ScaleCoroutine(SceneObjects objects, ScaleTarget target) {
    for (const Handle<SceneObject>& object : objects)
        Tweens::LocalScale(object->transform(), Vec3(target.endScale), target.seconds).SetEase(target.ease);
    co_await WaitSeconds(target.seconds);
}

Routine DistributeAsCircleCoroutine(SceneObjects objects, Vec3 center, Vec3 firstAxis, Vec3 secondAxis, float radius,
                                    float radiusVariance, float seconds, Ease ease) {
    for (size_t i = 0; i < objects.size(); ++i) {
        const float angle = static_cast<float>(i) / static_cast<float>(objects.size()) * 2 * kPi;
        radius += Random::Range(-radiusVariance, radiusVariance);
        const Vec3 target = center + firstAxis * (std::sin(angle) * radius) + secondAxis * (std::cos(angle) * radius);
        Tweens::Move(objects[i]->transform(), target, seconds).SetEase(ease);
    }
    co_await WaitSeconds(seconds);
}

Routine MoveToPositionSequentiallyCoroutine(SceneObjects objects, Vec3 position, float secondsToReachPosition,
                                            float secondsBetweenMove, Ease ease, ObjectAction onStartedMoving,
                                            ObjectAction onReachedPosition) {
    for (const Handle<SceneObject>& object : objects) {
        if (onStartedMoving) onStartedMoving(*object);
        const Tween move = Tweens::Move(object->transform(), position, secondsToReachPosition).SetEase(ease);
        if (onReachedPosition) move.OnComplete([object, onReachedPosition] { onReachedPosition(*object); });
        co_await WaitSeconds(secondsBetweenMove);
    }
    co_await WaitSeconds(secondsToReachPosition);
}

Routine MoveThroughPositionsListCoroutine(Handle<Transform> transform, std::vector<Vec3> positions, float seconds) {
    const int last = static_cast<int>(positions.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const float stepSeconds = seconds / static_cast<float>(positions.size());
        i += Clamp(FloorToInt(Time::Delta() / stepSeconds), 0, last - i);
        const Tween step = Tweens::Move(*transform, positions[std::min(i + 1, last)], stepSeconds);
        co_await step.WaitForCompletion();
    }
}

Routine MoveForwardCoroutine(Handle<Transform> transform, float speed) {
    while (true) {
        transform->SetPosition(transform->Position() + transform->Forward() * speed * Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace vantrel::Extensions
