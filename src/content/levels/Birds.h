#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace vantrel {

struct LevelScene;

/// A dressing of flocks that sit on the road and scatter before the car.
struct Birds {
    std::vector<float> places;  ///< the world z of each flock
    Color body = kWhite;
    Color wings = Color::Hex(0xC4D2E8);

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
