/// The dressings of the night sky, and of a road through it.
#pragma once

#include <array>
#include <vector>

#include "content/models/Model.h"

namespace vantrel {

struct LevelScene;

/// Turns the stars, and hangs bodies in front of them that are too far away ever to come closer.
struct Firmament {
    struct Body {
        Model model;          ///< with a radius of 1
        float bearing = 0;    ///< clockwise from +z, degrees
        float elevation = 0;  ///< degrees
        float radius = 5;     ///< as it appears, degrees
        Vec3 tilt{};          ///< Euler angles, as it is seen
        Color air = kBlack;   ///< the glow of its rim
    };

    float turnSpeed = 1.5f;  ///< deg/s
    std::vector<Body> bodies;

    void operator()(LevelScene& scene) const;
};

/// Colours a "Road/Starlight" road in bands that lie ahead of the camera wherever it goes.
struct ColorBands {
    std::array<Color, 4> colors;
    std::array<float, 3> borders;  ///< from the camera, m
    float blend = 10;              ///< m

    void operator()(LevelScene& scene) const;
};

/// Asteroids that orbit a stretch of the road, and leave a tunnel clear for it.
struct Asteroids {
    float z = 0;        ///< of the stretch's middle
    float length = 60;  ///< m
    int count = 80;
    Color rock;
    Color crystal;

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
