/// Where a static shadow map's tiles lie.
#include "rendering/shadows/StaticShadowMap.h"

namespace vantrel {

std::vector<Vec3> StaticShadowMap::ComputeTileCenters() const {
    // The floor keeps the spacing above zero for an overlap of 1. By default it is 200 x 0.75 =
    // 150 m, so keyframes 400 m apart take 3 steps, with two points between them.
    const float spacing = worldSize * std::max(1 - tileOverlap, 0.05f);
    std::vector<Vec3> centers;
    for (const Handle<Transform>& keyframe : keyframes) {
        if (!keyframe) continue;
        const Vec3 to = keyframe->Position();
        const Vec3 from = centers.empty() ? to : centers.back();
        const float spacings = Distance(from, to) / spacing;
        // A `worldSize` of 0 makes the quotient infinite or NaN; the keyframe alone is then added.
        const int steps = std::isfinite(spacings) ? CeilToInt(spacings) : 1;
        for (int i = 1; i < steps; ++i)
            centers.push_back(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        centers.push_back(to);
    }
    if (centers.empty()) return {transform().Position()};
    return maxTileCount >= 1 ? RedistributeTileCentersEvenly(centers, maxTileCount) : centers;
}

std::vector<Vec3> StaticShadowMap::RedistributeTileCentersEvenly(const std::vector<Vec3>& source, int count) {
    if (source.empty() || count >= std::ssize(source)) return source;
    // Path length from the start up to each point.
    std::vector<float> reach = {0};
    for (size_t i = 1; i < source.size(); ++i) reach.push_back(reach.back() + Distance(source[i - 1], source[i]));
    std::vector<Vec3> centers = {source.front()};
    // One point cannot include both ends, and `count - 1` would divide by zero below.
    if (count < 2 || reach.back() <= 0.0001f) return centers;

    // The targets only grow, so the search for their segment never has to go back. For 300 m and a
    // count of 4 they are 100 and 200.
    size_t end = 1;
    for (int i = 1; i < count - 1; ++i) {
        const float target = reach.back() * static_cast<float>(i) / static_cast<float>(count - 1);
        while (end + 1 < source.size() && target > reach[end]) ++end;
        centers.push_back(Lerp(source[end - 1], source[end], InverseLerp(reach[end - 1], reach[end], target)));
    }
    centers.push_back(source.back());
    return centers;
}

}  // namespace vantrel
