#pragma once

#include "engine/math/Math.h"

namespace vantrel {

/// Turns a rate of emission into whole particles, carrying the fraction from frame to frame.
class ParticleAccumulator {
public:
    /// Adds what a rate has earned and takes out the whole particles. Only a positive, finite amount counts.
    int Earn(float particles) {
        if (particles > 0 && std::isfinite(particles)) fraction += particles;
        float whole = 0;
        fraction = std::modf(fraction, &whole);
        return FloorToInt(whole);
    }

private:
    float fraction = 0;
};

}  // namespace vantrel
