#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace vantrel {

struct LevelScene;

/// A dressing of striped hot-air balloons, each 15 m tall, that bob in the sky.
struct Balloons {
    struct Balloon {
        float z = 0;
        float x = 0;          ///< from the road's centre
        float altitude = 20;  ///< of the basket above the road, m
        Color color;
        Color stripes = kWhite;
    };

    std::vector<Balloon> balloons;

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
