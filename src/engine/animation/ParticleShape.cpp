/*
 * Draws a random start position and direction in the shape's own frame, around +z, and then turns
 * both by the shape's rotation. The randomness comes from the caller's stream, so the order of the
 * draws decides the outcome for a given seed.
 */
#include "engine/animation/ParticleShape.h"

#include "engine/math/Random.h"

namespace vantrel {
namespace {

Vec3 AroundAxis(RandomStream& random) {
    const float turn = random.Range(0.0f, 2 * kPi);
    return {std::cos(turn), std::sin(turn), 0};
}

/// A distance from the centre that fills the shape's outer shell evenly.
float Reach(const ParticleShape& shape, float dimensions, RandomStream& random) {
    // Undoes the crowding at the centre that a plain random radius would cause. For a disc of
    // thickness 0.5, `hollow` is 0.25, and a draw of 0.25 gives half the radius, the shell's inner
    // edge.
    const float hollow = std::pow(1 - Clamp01(shape.thickness), dimensions);
    return shape.radius * std::pow(random.Range(hollow, 1.0f), 1 / dimensions);
}

ParticleShape::Sample DrawUnturned(const ParticleShape& shape, RandomStream& random) {
    switch (shape.kind) {
        case ParticleShape::Kind::Sphere: {
            const Vec3 outwards = random.OnUnitSphere();
            return {outwards * Reach(shape, 3, random), outwards};
        }
        case ParticleShape::Kind::Cone: {
            const Vec3 outwards = AroundAxis(random);
            // An even draw of the cosine spreads directions evenly over the cap.
            const float along = random.Range(std::cos(shape.angle * kDegToRad), 1.0f);
            // Rounding must not hand the root a negative number.
            const float across = std::sqrt(std::max(1 - Square(along), 0.0f));
            return {outwards * Reach(shape, 2, random), kForward * along + outwards * across};
        }
        case ParticleShape::Kind::Circle: {
            const Vec3 outwards = AroundAxis(random);
            return {outwards * Reach(shape, 2, random), outwards};
        }
        case ParticleShape::Kind::Box: break;
    }
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * shape.size, kForward};
}

}  // namespace

ParticleShape::Sample ParticleShape::Draw(RandomStream& random) const {
    const Sample sample = DrawUnturned(*this, random);
    return {rotation * sample.position, rotation * sample.direction};
}

}  // namespace vantrel
