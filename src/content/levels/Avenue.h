#pragma once

#include "content/levels/Props.h"

namespace vantrel {

/// A dressing that repeats models along the road, on alternate sides and each with its +x side towards the road.
struct Avenue {
    std::vector<Model> models;  ///< used in turn
    Vec2 along{0, 0};           ///< world z
    float spacing = 12;         ///< from one to the next, which is across the road, m
    float offset = 9;           ///< from the road's centre, m
    float variety = 0;          ///< the share by which sizes and places vary
    Prop::Footing footing = Prop::Footing::Ground;

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
