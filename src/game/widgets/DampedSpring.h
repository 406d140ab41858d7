/// The one-dimensional spring behind the elastic widgets.
#pragma once

#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace vantrel {

struct DampedSpring {
    float previous = 0;  ///< the value one step ago
    float value = 0;
    float velocity = 0;

    /// One semi-implicit Euler step.
    void Step(float target, float stiffness, float damping, float force, float deltaTime) {
        previous = value;
        velocity += deltaTime * (force + (target - value) * stiffness - velocity * damping);
        value += deltaTime * velocity;
    }

    /// The value to draw in this frame, between the last two physics steps.
    float Interpolated() const { return Lerp(previous, value, Time::StepAlpha()); }
};

}  // namespace vantrel
