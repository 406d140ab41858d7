/*
 * Drives a component's life cycle from a few flags. Reconcile compares what the switches ask for
 * with what the hooks have already been told, and calls the ones that close the gap; SetEnabled,
 * ReconcileAll and Dispose all lead to it. Hooks run guarded, and since they may change the same
 * flags, each flag is set before its hook is called.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/UpdateList.h"

namespace vantrel {

void Component::SetEnabled(bool enable) {
    // Before waking, the new value is only stored; Reconcile reads it when the component wakes.
    if (std::exchange(enabled, enable) != enable && woken) Reconcile();
}

Routine Component::StartRoutine(Routine routine) {
    if (dying || !owner->IsActiveInHierarchy()) {
        Log::Error("[{}] A routine cannot start because '{}' is inactive.", TypeName(typeid(*this)), Name());
        return {};
    }
    // Set before the start because the first step runs at once and may deactivate the object;
    // StopAllRoutines does nothing while this is false.
    hostsRoutines = true;
    RoutineScheduler::Start(routine, *this);
    return routine;
}

void Component::StopAllRoutines() {
    if (std::exchange(hostsRoutines, false)) RoutineScheduler::StopAll(*this);
}

void Component::DrawAids(bool selected) {
    Log::Guarded(*this, [&] { OnDrawAids(selected); });
}

void Component::Call(void (Component::*hook)()) {
    Log::Guarded(*this, [&] { (this->*hook)(); });
}

void Component::Reconcile() {
    const auto isActive = [this] { return !dying && owner->IsActiveInHierarchy(); };
    if (!isActive()) StopAllRoutines();
    if (!woken && isActive() && (Time::IsPlaying() || RunsOutsidePlayMode())) {
        woken = true;
        Call(&Component::OnWake);
    }
    // Waking may have deactivated the object or destroyed the component.
    const bool shouldRun = woken && enabled && isActive();
    // A nested call from a hook sees the new state. If OnEnable calls SetEnabled(false), OnDisable
    // runs inside it, once.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (shouldRun) UpdateList::Add(*this);
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::ReconcileAll(std::vector<Handle<Component>> components) {
    // The engine's components are the first to be enabled and the last to be disabled.
    std::ranges::stable_sort(components, {}, [](const Handle<Component>& component) {
        // On an active object the key is the order itself, so -1000 comes before 0. On an inactive
        // one it is 0 or 1: order -1000 gives 1 and goes last. Every handle must be alive here.
        return component->owner->IsActiveInHierarchy()
                   ? component->ExecutionOrder()
                   : component->ExecutionOrder() <= EngineComponent::kExecutionOrder;
    });
    for (const Handle<Component>& component : components) {
        // A hook of an earlier component may have destroyed this one.
        if (component) component->Reconcile();
    }
}

void Component::Dispose() {
    // Makes Reconcile treat the object as inactive, so it stops routines and calls OnDisable if
    // needed, but cannot wake the component. OnDestroy follows.
    dying = true;
    Reconcile();
    if (woken) Call(&Component::OnDestroy);
    std::erase(owner->components, this);
}

}  // namespace vantrel
