/*
 * Stateless vector arithmetic, in which the centre builds on the sum, and the horizontal and
 * vertical directions on the general one.
 */
#include "common/VectorExtensions.h"

#include <numeric>

namespace vantrel::Extensions {

Vec3 GetSum(std::span<const Vec3> vectors) {
    return std::accumulate(vectors.begin(), vectors.end(), kZero);
}

Vec3 GetCenter(std::span<const Vec3> vectors) {
    return GetSum(vectors) / static_cast<float>(vectors.size());
}

Vec3 GetCenterPositionBetweenOtherPosition(const Vec3& a, const Vec3& b) {
    return (a + b) * 0.5f;
}

Vec3 GetDirectionToPosition(const Vec3& origin, const Vec3& target, bool useX, bool useY, bool useZ) {
    // Unused axes are zeroed before normalising, so the rest still has length 1: an offset of (3,
    // 5, 4) without y gives (0.6, 0, 0.8).
    return Normalized((target - origin) * Vec3(useX, useY, useZ));
}

Vec3 GetHorizontalDirectionToPosition(const Vec3& origin, const Vec3& target) {
    return GetDirectionToPosition(origin, target, true, false, true);
}

Vec3 GetVerticalDirectionToPosition(const Vec3& origin, const Vec3& target) {
    return GetDirectionToPosition(origin, target, false, true, false);
}

float GetBiggestDimensionValue(const Vec3& vector) {
    // For (-5, 2, 1) this is 2, not -5.
    return std::max({vector.x, vector.y, vector.z});
}

bool IsSimilarDirectionTo(const Vec3& a, const Vec3& b, float maxAngleDifference) {
    return Angle(a, b) < maxAngleDifference;
}

}  // namespace vantrel::Extensions
