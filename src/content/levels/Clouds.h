#pragma once

#include "engine/math/Color.h"

namespace vantrel {

struct LevelScene;

/// A dressing that hangs flat-bottomed heaps of cloud over the whole level.
struct Clouds {
    Color color = kWhite;
    float altitude = 52;  ///< of the lowest, above the road, m
    float spacing = 32;   ///< along the road, m

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
