#include "dorvan/scatter/PlacementRules.h"

#include "engine/gfx/PropertyBlock.h"

namespace vantrel::Dorvan {
namespace {

/// GPUs need not know infinity.
Vec4 FiniteRange(Vec2 range) {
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

    std::array<Vec4, kMaxGuidePoints> points{};
    const size_t count = std::min(guide.size(), points.size());
    for (size_t i = 0; i < count; ++i) points[i] = {guide[i], 0, 0};
    kernelValues.SetVectorArray("_Guide", points);
    kernelValues.SetInt("_GuideCount", static_cast<int>(count));
    kernelValues.SetVector("_GuideDistance", FiniteRange(guideDistance));
    kernelValues.SetFloat("_GuideSide", static_cast<float>(guideSide));
}

}  // namespace vantrel::Dorvan
