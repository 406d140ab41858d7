/// Random numbers that are the same for a seed on every machine.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace vantrel {

/// A stream of random numbers (a permuted congruential generator).
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1);

    uint32_t Bits();
    /// 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` is excluded; `min` when the two are equal.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    /// Uniform over all rotations.
    Quat Rotation();

private:
    uint64_t state = 0;
};

/// The engine's own stream, seeded when it starts.
namespace Random {

RandomStream& Stream();

inline float Value() {
    return Stream().Value();
}
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}
inline int Range(int min, int max) {
    return Stream().Range(min, max);
}
inline Vec2 InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Stream().InsideUnitSphere();
}
inline Vec3 OnUnitSphere() {
    return Stream().OnUnitSphere();
}
inline Quat Rotation() {
    return Stream().Rotation();
}

}  // namespace Random
}  // namespace vantrel
