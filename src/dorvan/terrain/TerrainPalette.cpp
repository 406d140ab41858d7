/*
 * Flattens a palette into the floats and parallel arrays that GlobalShaderVariables holds. One
 * index means the same band in all the band arrays, and the paints keep their channel order.
 * Signed magnitudes travel in the colours' alpha.
 */
#include "dorvan/terrain/TerrainPalette.h"

#include "dorvan/terrain/GlobalShaderVariables.h"

namespace vantrel::Dorvan {
namespace {

/// The colour with a value of -1..1 in its alpha, in the form that the variables decode.
Color WithMagnitude(const Color& color, float magnitude) {
    // Maps -1 to 0, 0 to 0.5 and 1 to 1; a speckle of 0.06 becomes 0.53.
    return color.WithAlpha((magnitude + 1) / 2);
}

}  // namespace

void TerrainPalette::AddTo(GlobalShaderVariables& variables) const {
    constexpr float kSideSpeckleGain = 2;  // rock is rougher than turf
    std::vector<Color> tops;
    std::vector<Color> sides;
    std::vector<float> heights;
    std::vector<float> spreads;
    for (const Band& band : std::span(bands).first(std::min(bands.size(), kMaxBands))) {
        tops.push_back(WithMagnitude(band.top, band.speckle));
        sides.push_back(WithMagnitude(band.side, band.speckle * kSideSpeckleGain));
        heights.push_back(band.height);
        // One minus the cosine of the slope: 0 on level ground, about 0.21 at 38 degrees, 1 at 90.
        spreads.push_back(1 - std::cos(band.steepFrom * kDegToRad));
    }
    std::vector<Color> paints;
    for (const Paint& paint : detail) {
        // The sign carries the kind of edge: an opacity of 0.5 gives alpha 0.25 when soft and 0.75
        // when crisp.
        paints.push_back(WithMagnitude(paint.color, paint.softEdge ? -paint.opacity : paint.opacity));
    }

    variables.globalFloats.push_back({"BandCount", static_cast<float>(heights.size())});
    variables.globalFloats.push_back({"BandWobble", bandWobble});
    variables.globalFloats.push_back({"FacetJitter", facetJitter});
    variables.globalFloatArrays.push_back({"BandHeight", heights});
    variables.globalFloatArrays.push_back({"TopSpread", spreads});
    variables.globalColorArrays.push_back({.propertyName = "MainColor", .colors = tops});
    variables.globalColorArrays.push_back({.propertyName = "SideColor", .colors = sides});
    variables.globalColorArrays.push_back({.propertyName = "DetailColor", .colors = paints});
}

}  // namespace vantrel::Dorvan
