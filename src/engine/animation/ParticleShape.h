#pragma once

#include "engine/math/Math.h"

namespace vantrel {

class RandomStream;

/// Where particles start and which way they fly, in their emitter's space. The shape's axis is +z.
struct ParticleShape {
    enum class Kind {
        Sphere,  ///< outwards in every direction
        Cone,    ///< from a disc, along the axis and up to `angle` away from it; 90 makes a dome
        Circle,  ///< outwards in the plane across the axis
        Box,     ///< from anywhere inside, along the axis
    };

    struct Sample {
        Vec3 position;
        Vec3 direction;  ///< length 1
    };

    Sample Draw(RandomStream& random) const;

    Kind kind = Kind::Sphere;
    float radius = 0;     ///< m
    float thickness = 1;  ///< the outer share of the radius that particles start in; 0 is the rim alone
    float angle = 25;     ///< of a cone, deg
    Vec3 size = kOne;     ///< of a box, m
    Quat rotation;
};

}  // namespace vantrel
