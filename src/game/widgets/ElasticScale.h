/// A damped spring on an object's size, for pops and presses.
#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "game/widgets/DampedSpring.h"

namespace vantrel {

/// Drives the uniform local scale of its own transform: simulated in physics steps, drawn interpolated.
class ElasticScale : public Component {
public:
    static constexpr float kRestVelEps = 0.0005f;
    static constexpr float kRestPosEps = 0.0005f;

    float scaleStiffness = 400;  ///< 1/s²
    float scaleDamping = 15;     ///< 1/s
    float popScaleVel = 20;      ///< 1/s
    float scaleForce = 0;        ///< 1/s²; negative charges the item up, positive swells it
    float targetScale = 1;       ///< 0 shrinks the item away

    /// Kicks the spring outwards.
    void Pop();
    /// Snaps to a scale, from which the spring then moves to its target.
    void SetScale(float value);
    /// The simulated scale, as of the last physics step.
    float Scale() const { return spring.value; }

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    bool AtRest() const;
    void Apply(float value);

    DampedSpring spring{1, 1, 0};
    float appliedScale = std::numeric_limits<float>::quiet_NaN();  ///< not a number forces the first write
};

}  // namespace vantrel
