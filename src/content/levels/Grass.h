#pragma once

#include "engine/math/Color.h"

namespace vantrel {

struct LevelScene;

/// A dressing that sows grass along both sides of the road, wherever the ground is level enough.
struct Grass {
    Color healthy;
    Color dry;
    float reach = 34;                   ///< from the road's centre, m
    Vec3 detailInfluence{-2.0f, 0, 0};  ///< of the detail map's red, green and blue; -2 keeps grass off a mask

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
