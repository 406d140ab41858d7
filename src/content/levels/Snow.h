/// Dressings for a level of snow.
#pragma once

#include <vector>

#include "content/levels/Patches.h"

namespace vantrel {

/// Turns the ground into snow so deep that a car which leaves the road sinks in, and its run ends. More is falling.
struct DeepSnow {
    /// The tag of whatever throws up snow under the wheels.
    static constexpr const char* kSurface = "Snow";

    float depth = 0.6f;  ///< m

    void operator()(LevelScene& scene) const;
};

/// Drifts of snow on the road, each with a warning sign. A car that runs into one is slowed by its tail and held by its
/// crest.
struct Snowdrifts {
    /// Each spans a whole drift, from the near end of its tail to the far end of its crest.
    std::vector<Patch> drifts;
    float height = 1.7f;  ///< of a crest, m

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
