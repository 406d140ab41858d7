/// Smooth gradient noise with features about one unit across.
#pragma once

#include "engine/math/Math.h"

namespace vantrel::Noise {

/// About 0..1.
float Perlin(float x, float y);
/// About -1..1.
float Simplex(const Vec2& point);
float Simplex(const Vec3& point);

}  // namespace vantrel::Noise
