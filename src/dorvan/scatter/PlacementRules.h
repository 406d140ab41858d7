#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace vantrel {
class PropertyBlock;
}

namespace vantrel::Dorvan {

/// The settings that are the stock placement kernel's own. The defaults rule nothing out.
struct PlacementRules {
    static constexpr size_t kMaxGuidePoints = 128;

    int seed = 0;
    /// Scatterers with one seed and spacing see the same candidates, and can divide them by taking parts of 0..1.
    Vec2 share{0, 1};
    float clumping = 0;    ///< about the share of the ground that is left as clearings
    float clumpSize = 30;  ///< m
    float minSteepness = 0;
    Vec2 heightLimits{-kInfinity, kInfinity};  ///< world y
    float sink = 0;                            ///< how deep a copy of scale 1 stands in the ground, m

    std::vector<Vec2> guide;           ///< a line on the ground that copies keep their distance from; world x and z
    Vec2 guideDistance{0, kInfinity};  ///< m
    int guideSide = 0;                 ///< -1 for its left only, 1 for its right

    void Bind(PropertyBlock& kernelValues) const;
};

}  // namespace vantrel::Dorvan
