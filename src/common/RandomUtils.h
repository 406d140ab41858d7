/// Chances, directions and points drawn from the engine's random stream.
#pragma once

#include "engine/math/Math.h"

namespace vantrel::Utils {

/// Whether a draw from 0..1, both ends included, is at most `probability`.
bool ProbabilityPasses(float probability);
bool CoinTossPasses();

Vec3 GetRandomDirection();
Vec3 GetRandomHorizontalDirection();  ///< in the xz plane
Vec3 GetRandomVerticalDirection();    ///< in the xy plane

Vec2 GetRandomPositionInCircle(float radius);
/// At most `offset` inside or outside the circle.
Vec2 GetRandomPositionOnCircleBorder(float radius, float offset);

}  // namespace vantrel::Utils
