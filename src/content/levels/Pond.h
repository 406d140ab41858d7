#pragma once

#include "content/levels/Patches.h"
#include "content/levels/Water.h"

namespace vantrel {

/// A dressing that fills a hollow of the ground with water. Where the road dips just below it, that is a ford, through
/// which the car throws spray; anywhere deeper the car sinks.
struct Pond {
    Patch area;        ///< the box about this oval is flooded, so the ground must rise above the water within it
    float level = -2;  ///< world y
    WaterStyle style{
        .deep = Color::Hex(0x1E96E8), .shallow = Color::Hex(0x52D4F0), .shoreDepth = 2.5f, .waveHeight = 0};

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
