/*
 * Every delayed action goes through one small routine, InvokeAfter, which waits and then calls.
 * The Coroutine builders choose the wait, and the versions with a host start what the builders
 * return. Animate and UpdateCoroutine are loops of their own that move on by a frame at a time.
 */
#include "common/TimingExtensions.h"

#include "common/HierarchyExtensions.h"
#include "engine/ui/LayoutGroup.h"

namespace vantrel::Extensions {
namespace {

// Both parameters are taken by value: the routine outlives the call that made it, and references
// would dangle.
Routine InvokeAfter(Wait wait, Action action) {
    co_await wait;
    // Calling an empty std::function would throw.
    if (action) action();
}

}  // namespace

Routine InvokeActionAfterSeconds(Component& host, Action action, float seconds, bool useScaledTime) {
    return host.StartRoutine(InvokeActionAfterSecondsCoroutine(std::move(action), seconds, useScaledTime));
}

Routine InvokeActionAfterSecondsCoroutine(Action action, float seconds, bool useScaledTime) {
    return InvokeAfter(useScaledTime ? WaitSeconds(seconds) : WaitRealSeconds(seconds), std::move(action));
}

Routine InvokeActionAtTheEndOfTheFrame(Component& host, Action action) {
    return host.StartRoutine(InvokeActionAtTheEndOfTheFrameCoroutine(std::move(action)));
}

Routine InvokeActionAtTheEndOfTheFrameCoroutine(Action action) {
    return InvokeAfter(EndOfFrame(), std::move(action));
}

Routine InvokeActionAfterNextFixedUpdate(Component& host, Action action) {
    return host.StartRoutine(InvokeActionAfterNextFixedUpdateCoroutine(std::move(action)));
}

Routine InvokeActionAfterNextFixedUpdateCoroutine(Action action) {
    return InvokeAfter(NextPhysicsStep(), std::move(action));
}

Routine InvokeActionNextFrame(Component& host, Action action) {
    return host.StartRoutine(InvokeActionNextFrameCoroutine(std::move(action)));
}

Routine InvokeActionNextFrameCoroutine(Action action) {
    return InvokeAfter(NextFrame(), std::move(action));
}

Routine Animate(float duration, std::function<void(float)> step) {
    const float start = Time::Now();
    // With a duration of 2, a frame that comes 0.5 after the start passes 0.25. The loop ends
    // without a closing call for 1, so a caller that needs the exact end state sets it afterwards.
    // A duration of 0 makes no call and no division.
    while (Time::Now() < start + duration) {
        step((Time::Now() - start) / duration);
        co_await NextFrame();
    }
}

Routine StartCoroutineAndGetIEnumerator(Component& host, Routine routine) {
    return host.StartRoutine(std::move(routine));
}

void StopCoroutine(const Component& /*host*/, const Routine& routine) {
    routine.Stop();
}

void StopCoroutinesList(const Component& host, std::span<const Routine> routines) {
    for (const Routine& routine : routines) StopCoroutine(host, routine);
}

Routine UpdateCoroutine(Handle<LayoutGroup> layoutGroup) {
    for (const bool enabled : {false, true}) {
        co_await NextFrame();
        // Tested after each wait, because the layout may be destroyed in between.
        if (layoutGroup) layoutGroup->SetEnabled(enabled);
    }
    // Whoever waits for this routine goes on a frame after the layout is back on.
    co_await NextFrame();
}

void DestroyAfterSeconds(Component& host, SceneObject& object, float seconds) {
    // Holds a handle to the object, which may be gone before the time is up. The host can be a
    // reference, since the routine ends with it.
    InvokeActionAfterSeconds(
        host, [&host, doomed = Handle(&object)] { Destroy(host, doomed); }, seconds);
}

}  // namespace vantrel::Extensions
