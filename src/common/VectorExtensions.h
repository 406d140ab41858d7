/// Sums, centres and directions of vectors. A direction too short to tell is the zero vector.
#pragma once

#include <span>

#include "engine/math/Math.h"

namespace vantrel::Extensions {

Vec3 GetSum(std::span<const Vec3> vectors);

/// Needs at least one vector.
Vec3 GetCenter(std::span<const Vec3> vectors);
Vec3 GetCenterPositionBetweenOtherPosition(const Vec3& a, const Vec3& b);

/// Length 1, over the axes in use.
Vec3 GetDirectionToPosition(const Vec3& origin, const Vec3& target, bool useX = true, bool useY = true,
                            bool useZ = true);
Vec3 GetHorizontalDirectionToPosition(const Vec3& origin, const Vec3& target);
Vec3 GetVerticalDirectionToPosition(const Vec3& origin, const Vec3& target);

/// The largest component, signs kept.
float GetBiggestDimensionValue(const Vec3& vector);

/// Whether the angle between them is strictly below `maxAngleDifference`, in degrees.
bool IsSimilarDirectionTo(const Vec3& a, const Vec3& b, float maxAngleDifference = 1);

}  // namespace vantrel::Extensions
