/// Components, and with them everything that writing one takes.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transient.h"
#include "engine/scene/SceneObject.h"

namespace vantrel {

/// Behaviour attached to a scene object.
///
/// A component wakes when its object is first active, after all authored values of its scene or template are in place:
/// by execution order, then parents first, then component order. If it is enabled, `OnEnable` follows at once, and
/// `OnStart` before its first frame or physics step. What a hook throws is logged, and the game goes on.
///
/// `Instantiate` copies a component with its copy constructor, and handles that point into the copied tree follow.
/// Members that a copy must not share are `Transient`; a lambda that captures `this` must not be authored.
class Component : public Object {
public:
    Component() = default;
    /// The copy has not woken.
    Component(const Component& original) : Object(original), enabled(original.enabled) {}

    SceneObject& object() const { return *owner; }
    Transform& transform() const { return owner->transform(); }
    /// The name of its object.
    const std::string& Name() const override { return owner->Name(); }
    void SetName(std::string name) override { owner->SetName(std::move(name)); }

    /// The component's own switch. A disabled component still wakes, and its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const { return enabled && owner->IsActiveInHierarchy(); }
    bool HasWoken() const { return woken; }

    template <class T>
    Handle<T> GetComponent() const {
        return owner->GetComponent<T>();
    }

    /// Runs the routine's first step now, and the others as their waits end, until the object is deactivated or this
    /// component destroyed. On an inactive object it logs an error and starts nothing.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Tells the component that an authoring tool has changed its values.
    void NotifyEdited() { Call(&Component::OnEdited); }
    /// Has it draw its authoring aids as debug lines.
    void DrawAids(bool selected);

    /// Components of a lower order wake and run earlier.
    virtual int ExecutionOrder() const { return 0; }

private:
    friend class FrameLoop;
    friend class Instantiator;
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    friend class UpdateList;

    /// Outside play mode only the components that answer true wake and run.
    virtual bool RunsOutsidePlayMode() const { return false; }

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The three recurring hooks take a component off their list when it turns out not to override them.
    virtual void OnPhysicsStep() { wantsPhysicsStep = false; }
    virtual void OnFrame() { wantsFrame = false; }
    virtual void OnLateFrame() { wantsLateFrame = false; }
    virtual void OnDisable() {}
    /// Only called on a component that has woken.
    virtual void OnDestroy() {}
    /// The application is about to quit; the scenes are still whole.
    virtual void OnQuit() {}
    /// A direct child was added, removed or reordered.
    virtual void OnChildrenChanged() {}
    virtual void OnEdited() {}
    virtual void OnDrawAids(bool /*selected*/) {}

    void Call(void (Component::*hook)());
    /// Wakes, enables or disables the component, as its switches now ask.
    void Reconcile();
    static void ReconcileAll(std::vector<Handle<Component>> components);
    void Dispose() final;

    SceneObject* owner = nullptr;
    SceneObject::ComponentCopier copier = nullptr;
    bool enabled = true;
    bool woken = false;
    bool running = false;  ///< between OnEnable and OnDisable
    bool started = false;
    bool listed = false;
    bool dying = false;
    bool hostsRoutines = false;
    bool wantsPhysicsStep = true;
    bool wantsFrame = true;
    bool wantsLateFrame = true;
};

/// Base of the engine's own components (renderers, colliders, sources): they are ready before any of the game's wakes,
/// and work outside play mode too.
class EngineComponent : public Component {
public:
    static constexpr int kExecutionOrder = -1000;

    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    bool RunsOutsidePlayMode() const override { return true; }
};

}  // namespace vantrel
