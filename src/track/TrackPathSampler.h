#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

class Track;

/// A track's path baked into a table by ground distance, so that bending a mesh searches for nothing.
class TrackPathSampler {
public:
    struct Sample {
        Vec3 position;              ///< world space
        Vec3 direction = kForward;  ///< world space, of about unit length

        /// The point `x` to the right of this one and `y` above it. The cross-section neither banks nor pitches.
        Vec3 Offset(float x, float y) const { return position + HorizontalRight(direction) * x + kUp * y; }
    };

    static constexpr float SAMPLE_RATE = 0.1f;  ///< ground distance between samples, m

    /// Leaves the table as it is when the track has no path.
    void Bake(Track& track);
    bool IsInitialized() const { return !samples.empty(); }
    int SampleCount() const { return static_cast<int>(samples.size()); }

    /// Wraps on a closed path and stops at the ends of an open one. Before the first bake: the origin, facing +z.
    Sample GetSampleAtDistance(float distance) const;

private:
    static constexpr float kInverseRate = 10;

    std::vector<Sample> samples;
    float trackLength = 0;  ///< on the ground, m
    bool isClosedLoop = false;
};

}  // namespace vantrel
