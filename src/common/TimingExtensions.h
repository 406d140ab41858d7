/// Delayed actions, timed fades and short-lived instances.
///
/// An action never runs inside the call that schedules it, and may be empty. The `Invoke…` functions start a routine on
/// the host and return it; it ends with the host, or when it is stopped. The `…Coroutine` functions only build one.
#pragma once

#include <functional>
#include <span>

#include "engine/scene/Instantiate.h"

namespace vantrel {

class LayoutGroup;
class ParticleSystem;
class UIParticle;

using Action = std::function<void()>;

namespace Extensions {

Routine InvokeActionAfterSeconds(Component& host, Action action, float seconds, bool useScaledTime = true);
Routine InvokeActionAfterSecondsCoroutine(Action action, float seconds, bool useScaledTime);
Routine InvokeActionAtTheEndOfTheFrame(Component& host, Action action);
Routine InvokeActionAtTheEndOfTheFrameCoroutine(Action action);
Routine InvokeActionAfterNextFixedUpdate(Component& host, Action action);
Routine InvokeActionAfterNextFixedUpdateCoroutine(Action action);
Routine InvokeActionNextFrame(Component& host, Action action);
Routine InvokeActionNextFrameCoroutine(Action action);

/// Calls `step` in this and every later frame with the fraction of `duration`, in game time, that has passed, while
/// that is below 1.
Routine Animate(float duration, std::function<void(float)> step);

Routine StartCoroutineAndGetIEnumerator(Component& host, Routine routine);
void StopCoroutine(const Component& host, const Routine& routine);
void StopCoroutinesList(const Component& host, std::span<const Routine> routines);

/// Has a layout worked out afresh, by switching it off for one frame. `Update` in game/run/LayoutExtensions.h runs it.
Routine UpdateCoroutine(Handle<LayoutGroup> layoutGroup);

/// Destroys the object after `seconds` of game time, provided that the host is still active then.
void DestroyAfterSeconds(Component& host, SceneObject& object, float seconds);

template <class T>
Handle<T> InstantiateAndDestroyAfterSeconds(Component& host, const Handle<T>& original, const Vec3& position,
                                            const Quat& rotation, const Handle<Transform>& parent = nullptr,
                                            float seconds = 3) {
    Handle<T> instance = Instantiate(original, position, rotation, parent);
    DestroyAfterSeconds(host, Instantiator::RootOf(*instance).transform().object(), seconds);
    return instance;
}

/// The instance has the template's rotation and lasts for the system's duration, however long its particles live.
Handle<ParticleSystem> InstantiateParticleSystemAndDestroyAfterDone(Component& host,
                                                                    const Handle<ParticleSystem>& original,
                                                                    const Vec3& position,
                                                                    const Handle<Transform>& parent = nullptr);

/// The same, with the duration of the first system that the template draws.
Handle<UIParticle> InstantiateParticleSystemAndDestroyAfterDone(Component& host, const Handle<UIParticle>& original,
                                                                const Vec3& position,
                                                                const Handle<Transform>& parent = nullptr);

}  // namespace Extensions
}  // namespace vantrel
