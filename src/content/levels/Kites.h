#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace vantrel {

struct LevelScene;

/// A dressing of kites that are pegged beside the road and lean out over it, weaving on their lines.
struct Kites {
    struct Kite {
        float z = 0;
        float x = 0;      ///< of the peg, from the road's centre
        float line = 20;  ///< its length, m
        Color cloth;
        Color trim = kWhite;
    };

    std::vector<Kite> kites;

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
