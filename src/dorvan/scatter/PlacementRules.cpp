/*
 * Hands the placement settings to the kernel under its own value names, reshaped where a plain
 * number will not do. Ranges are made finite, and guide points are packed into vectors. Nothing is
 * kept between calls, so a changed setting takes effect only when Bind runs again.
 */
#include "dorvan/scatter/PlacementRules.h"

#include "engine/gfx/PropertyBlock.h"

namespace vantrel::Dorvan {
namespace {

/// GPUs need not know infinity.
Vec4 FiniteRange(Vec2 range) {
    // The default height limits, minus to plus infinity, are sent as -1e9 and 1e9.
    constexpr float kFar = 1e9f;
    return {glm::clamp(range, -kFar, kFar), 0, 0};
}

}  // namespace

void PlacementRules::Bind(PropertyBlock& kernelValues) const {
    kernelValues.SetInt("_Seed", seed);
    kernelValues.SetVector("_Share", FiniteRange(share));
    kernelValues.SetFloat("_Clumping", clumping);
    kernelValues.SetFloat("_ClumpSize", clumpSize);
    kernelValues.SetFloat("_MinSteepness", minSteepness);
    kernelValues.SetVector("_HeightLimits", FiniteRange(heightLimits));
    kernelValues.SetFloat("_Sink", sink);

    // Two points to a vector.
    std::array<Vec4, kMaxGuidePoints / 2> pairs{};
    // Points past the 128th are ignored. Point 5 goes into the z and w of vector 2.
    const size_t count = std::min(guide.size(), kMaxGuidePoints);
    for (size_t i = 0; i < count; ++i) {
        Vec4& pair = pairs[i / 2];
        if (i % 2 == 0) {
            pair.x = guide[i].x;
            pair.y = guide[i].y;
        } else {
            pair.z = guide[i].x;
            pair.w = guide[i].y;
        }
    }
    // Sent at full length with zeros in the unused places; `_GuideCount` tells those from real
    // points at the origin.
    kernelValues.SetVectorArray("_Guide", pairs);
    kernelValues.SetInt("_GuideCount", static_cast<int>(count));
    kernelValues.SetVector("_GuideDistance", FiniteRange(guideDistance));
    kernelValues.SetFloat("_GuideSide", static_cast<float>(guideSide));
}

}  // namespace vantrel::Dorvan
