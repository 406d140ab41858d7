#pragma once

namespace vantrel {

class Component;

/// The running components, by execution order and then in the order in which they were enabled. Internal to the scene
/// graph. A component enabled during a pass takes part from the next pass on.
class UpdateList {
public:
    static void Add(Component& component);

    /// Starts the components that were enabled since the last call. Each of the passes below begins with it.
    static void RunStarts();
    static void RunPhysicsStep();
    static void RunFrame();
    static void RunLateFrame();

private:
    static void RunPass(bool Component::*wanted, void (Component::*hook)());
};

}  // namespace vantrel
