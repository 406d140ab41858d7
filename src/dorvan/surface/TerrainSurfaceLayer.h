#pragma once

#include <string>

#include "engine/math/Color.h"

namespace vantrel::Dorvan {

/// A surface counts as present only above this intensity.
constexpr float kMinSurfaceIntensity = 0.01f;

/// Says how much of one surface there is, from the channels of the terrain's detail map.
struct TerrainSurfaceLayer {
    std::string surfaceTag;  ///< empty disables the layer
    float baseInfluence = 0;
    float influenceRed = 0;
    float influenceGreen = 0;
    float influenceBlue = 0;
    float influenceAlpha = 0;

    float Intensity(const Color& detail) const {
        return baseInfluence + influenceRed * detail.r + influenceGreen * detail.g + influenceBlue * detail.b +
               influenceAlpha * detail.a;
    }
};

}  // namespace vantrel::Dorvan
