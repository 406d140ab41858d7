/// Dressings that hang cables over the land.
#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace vantrel {

struct LevelScene;

/// Two cables on wooden poles.
struct PowerLine {
    std::vector<Vec2> poles;  ///< (world z, x from the road's centre), in order; the line may cross the road

    void operator()(LevelScene& scene) const;
};

/// A gondola lift that crosses high above the road.
struct SkiLift {
    float z = 0;
    std::vector<Color> cabins;

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
