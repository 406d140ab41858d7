#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"

namespace vantrel::Dorvan {

class GlobalShaderVariables;

/// The look of a level's ground, as the stock bake kernel and terrain shader understand it.
struct TerrainPalette {
    /// The colours at one height. Between two bands they blend; two bands close together make a stripe's edge.
    struct Band {
        float height = 0;       ///< world y, m
        Color top;              ///< of level ground
        Color side;             ///< of steep ground
        float steepFrom = 38;   ///< the slope at which the side colour takes over, degrees
        float speckle = 0.06f;  ///< how much neighbouring facets differ in brightness, 0..1
    };

    /// What one channel of the detail map paints over level ground.
    struct Paint {
        Color color;
        float opacity = 0;      ///< 0 paints nothing
        bool softEdge = false;  ///< follows the mask's gradient, rather than ending crisply where it is one half
    };

    static constexpr size_t kMaxBands = 8;

    std::vector<Band> bands;      ///< by rising height; those beyond `kMaxBands` are ignored
    std::array<Paint, 4> detail;  ///< red, green, blue, alpha; later ones cover earlier ones
    float bandWobble = 2;         ///< how far the bands wander up and down, m
    float facetJitter = 1;        ///< 0 keeps the vertices on their grid, 1 shifts them by up to a quarter of a cell

    /// Adds the palette to variables that hold none yet, before they are enabled.
    void AddTo(GlobalShaderVariables& variables) const;
};

}  // namespace vantrel::Dorvan
