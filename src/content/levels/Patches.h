/// Dressings that lay patches of another surface on the ground or on the road.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace vantrel {

struct LevelScene;

/// An oval that lies along the road.
struct Patch {
    float z = 0;
    float x = 0;  ///< from the road's centre
    Vec2 size;    ///< across and along, m
};

/// Marks fields, shores or frozen lakes in the terrain's detail map. The ground's palette gives each channel its
/// colour, and scatter can seek or shun it.
struct GroundPatches {
    enum class Channel { Red, Green, Blue };

    Channel channel = Channel::Red;
    std::vector<Patch> patches;

    void operator()(LevelScene& scene) const;
};

/// Ragged sheets of sand, snow or ice on the road, which the wheels feel.
struct RoadPatches {
    std::string surface;  ///< the name of their object, and its tag, which chooses what the wheels throw up
    Color color;
    float friction = 1;
    float gloss = 0;
    std::vector<Patch> patches;

    void operator()(LevelScene& scene) const;
};

/// Sand that has blown over the road. The car raises dust on it, and ploughs up more where its body touches down.
struct BlownSand {
    Color color;
    std::vector<Patch> patches;

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
