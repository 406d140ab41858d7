#pragma once

namespace vantrel {

/// A service of the engine (physics, rendering, sound, ...) that takes part in the frame. The hooks stand in the order
/// in which a frame calls them; within each, systems take turns in the order in which they were added.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// After the clocks have advanced, before scene loads and pending starts.
    virtual void BeginFrame() {}
    /// Once a physics step, before the components' own step.
    virtual void BeginStep() {}
    /// Once a physics step, after the components' own step: the simulation, then its trigger and collision notices.
    virtual void Simulate() {}
    /// After the frame's physics steps, also when there was none.
    virtual void Interpolate() {}
    /// Before the components' frame updates.
    virtual void DispatchInput() {}
    /// After the frame's routines, before the late updates.
    virtual void Animate() {}
    /// After the late updates.
    virtual void Render() {}
    /// After the end-of-frame routines and the deferred destruction.
    virtual void EndFrame() {}
};

}  // namespace vantrel
