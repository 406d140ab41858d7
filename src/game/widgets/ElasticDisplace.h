/// A damped spring on an object's sideways position, for shakes.
#pragma once

#include "engine/scene/Component.h"
#include "game/widgets/DampedSpring.h"

namespace vantrel {

/// Drives the local x position of its own transform: simulated in physics steps, drawn interpolated.
class ElasticDisplace : public Component {
public:
    float stiffness = 400;  ///< 1/s²
    float damping = 15;     ///< 1/s
    float targetPos = 0;    ///< local x at rest
    float popVel = 20;      ///< local units per second

    /// Kicks the spring to the right.
    void Pop();
    /// Snaps to a position, keeping the velocity.
    void SetPos(float value);

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    DampedSpring spring;
};

}  // namespace vantrel
