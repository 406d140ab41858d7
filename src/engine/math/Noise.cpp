/*
 * Samples GLM's gradient noise, moving Perlin values from about -1..1 to about 0..1 and leaving
 * simplex unscaled.
 */
#include "engine/math/Noise.h"

#include <glm/gtc/noise.hpp>

namespace vantrel::Noise {

float Perlin(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(Vec2(x, y));
}
float Simplex(const Vec2& point) {
    return glm::simplex(point);
}
float Simplex(const Vec3& point) {
    return glm::simplex(point);
}

}  // namespace vantrel::Noise
