/// Following a moving target smoothly.
#pragma once

#include "engine/math/Math.h"

namespace vantrel {

/// Moves `current` towards `target` as a critically damped spring that takes about `smoothTime` seconds to get there,
/// and never past it. `velocity` is the spring's state, kept by the caller. The solution is exact for a target that
/// stands still, so the motion does not depend on the frame rate.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * rate) * deltaTime;
    const T newOffset = (offset + drift) * decay;
    if (glm::dot(offset, newOffset) < 0) {
        velocity = T(0);
        return target;
    }
    velocity = (velocity - drift * rate) * decay;
    return target + newOffset;
}

/// `SmoothDamp` of an angle in degrees, the short way round.
inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

}  // namespace vantrel
