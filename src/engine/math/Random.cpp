/*
 * Produces a repeatable sequence in which every number, vector and rotation is derived from Bits.
 * Each draw advances the 64-bit state, so adding or reordering draws changes all later results.
 * The shapes use rejection and may consume a varying number of draws.
 */
#include "engine/math/Random.h"

#include <bit>

namespace vantrel {
namespace {

/// Draws points of the surrounding cube until one lies in the unit ball, and not at its very centre.
template <class Vector>
Vector InsideUnitBall(RandomStream& stream) {
    while (true) {
        Vector point;
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = stream.Range(-1.0f, 1.0f);
        const float lengthSquared = glm::dot(point, point);
        if (lengthSquared <= 1 && lengthSquared > 1e-8f) return point;
    }
}

}  // namespace

RandomStream::RandomStream(uint64_t seed) {
    Bits();
    state += seed * 0x9E3779B97F4A7C15ULL;
    Bits();
}

uint32_t RandomStream::Bits() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top five bits of the old state choose the rotation of the 32 output bits.
    return std::rotr(static_cast<uint32_t>((old >> 18U ^ old) >> 27U), static_cast<int>(old >> 59U));
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(Bits() >> 8U) / 0xFFFFFF;
}

float RandomStream::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    // The high half of the product scales the draw without a division: bits 0x80000000 with a span
    // of 10 give 5. With reversed limits, Range(5, 2) yields 5, 4 or 3.
    const auto offset = static_cast<int64_t>(Bits() * static_cast<uint64_t>(std::abs(span)) >> 32U);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vec2 RandomStream::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}
Vec3 RandomStream::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}
Vec3 RandomStream::OnUnitSphere() {
    return glm::normalize(InsideUnitSphere());
}

Quat RandomStream::Rotation() {
    // Directions in a four-dimensional ball are evenly spread, and so are the unit quaternions
    // made from them.
    const Vec4 point = glm::normalize(InsideUnitBall<Vec4>(*this));
    return {point.w, point.x, point.y, point.z};
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace vantrel
