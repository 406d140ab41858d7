#include "common/RandomUtils.h"

#include "engine/math/Random.h"

namespace vantrel::Utils {

bool ProbabilityPasses(float probability) {
    return Random::Value() <= probability;
}

bool CoinTossPasses() {
    return ProbabilityPasses(0.5f);
}

Vec3 GetRandomDirection() {
    return Normalized(Random::InsideUnitSphere());
}

Vec3 GetRandomHorizontalDirection() {
    return Normalized(GetRandomDirection() * Vec3(1, 0, 1));
}

Vec3 GetRandomVerticalDirection() {
    return Normalized(GetRandomDirection() * Vec3(1, 1, 0));
}

Vec2 GetRandomPositionInCircle(float radius) {
    return Random::InsideUnitCircle() * radius;
}

Vec2 GetRandomPositionOnCircleBorder(float radius, float offset) {
    const Vec2 direction = Normalized(Random::InsideUnitCircle());
    return direction * radius + direction * Random::Range(-offset, offset);
}

}  // namespace vantrel::Utils
