/*
 * Turns an outline into a distance field in two steps. Every edge first lowers the squared
 * distances of the texels around it, which gives the distance without a sign. Each row is then
 * swept from left to right, and the number of outline crossings passed tells inside from outside.
 */
#include "engine/ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

/// Lowers the squared distances of the texels within `range` of an edge.
void StampEdge(const OutlineEdge& edge, int width, int height, float range, std::vector<float>& squared) {
    const Vec2 low = glm::min(edge.from, edge.to) - range;
    const Vec2 high = glm::max(edge.from, edge.to) + range;
    const Vec2 along = edge.to - edge.from;
    // The lower bound keeps this finite for an edge of no length, which then acts as a point.
    const float inverseLengthSquared = 1 / std::max(glm::dot(along, along), 1e-12f);
    const int right = std::min(static_cast<int>(high.x) + 1, width);
    const int top = std::min(static_cast<int>(high.y) + 1, height);

    for (int y = std::max(static_cast<int>(low.y), 0); y < top; ++y) {
        for (int x = std::max(static_cast<int>(low.x), 0); x < right; ++x) {
            // Distances are measured from texel centres, hence the half.
            const Vec2 offset = Vec2(x, y) + 0.5f - edge.from;
            const Vec2 away = offset - along * std::clamp(glm::dot(offset, along) * inverseLengthSquared, 0.0f, 1.0f);
            float& nearest = squared[y * width + x];
            nearest = std::min(nearest, glm::dot(away, away));
        }
    }
}

/// Where the outline crosses a horizontal line, from left to right.
std::vector<float> Crossings(std::span<const OutlineEdge> edges, float y) {
    std::vector<float> crossings;
    for (const auto& [from, to] : edges) {
        // Counting only one end as on the line makes a corner at y count once where the outline
        // passes through, and skips level edges, so the division below is never by zero.
        if ((from.y <= y) != (to.y <= y)) {
            crossings.push_back(std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
        }
    }
    std::ranges::sort(crossings);
    return crossings;
}

}  // namespace

std::vector<uint8_t> RenderDistanceField(std::span<const OutlineEdge> edges, int width, int height, float range) {
    // Starting at the full range caps the distance, so untouched texels end at exactly 0 or 255.
    std::vector<float> squared(static_cast<size_t>(width) * height, range * range);
    for (const OutlineEdge& edge : edges) {
        StampEdge(edge, width, height, range, squared);
    }

    std::vector<uint8_t> field(squared.size());
    for (int y = 0; y < height; ++y) {
        const std::vector<float> crossings = Crossings(edges, static_cast<float>(y) + 0.5f);
        size_t passed = 0;
        for (int x = 0; x < width; ++x) {
            while (passed < crossings.size() && crossings[passed] < static_cast<float>(x) + 0.5f) {
                ++passed;
            }
            const float distance = std::sqrt(squared[y * width + x]) / range;
            // An odd count means inside, whichever way the contour runs. With a range of 14, a
            // texel 7 inside gets 127.5 + 63.75, stored as 191.
            const float inward = passed % 2 == 1 ? distance : -distance;
            field[y * width + x] = static_cast<uint8_t>(std::lround(127.5f + 127.5f * inward));
        }
    }
    return field;
}

}  // namespace vantrel
