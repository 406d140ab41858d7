/// Open water, in which a run ends.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace vantrel {

struct LevelScene;
class Material;

struct WaterStyle {
    Color deep = Color::Hex(0x0C84DC);
    Color shallow = Color::Hex(0x4CE6DA);
    Color foam = kWhite;
    float shoreDepth = 4;      ///< at which it has the deep colour, m
    float waveHeight = 0.18f;  ///< m
    float reflectivity = 0.55f;
    Vec2 flow{0, 0};  ///< along x and z, m/s

    /// For a surface at the world height `level`. It pales and foams where it meets the scene's terrain.
    Handle<Material> MaterialOver(const LevelScene& scene, float level) const;
};

/// A dressing that floods everything below a height, out to the horizon, and mirrors the backdrop in it.
struct Sea {
    float level = -3;  ///< world y
    WaterStyle style;

    void operator()(LevelScene& scene) const;
};

/// A dressing that digs a river's bed and fills it. Where it crosses the road, that has to be a bridge. The rest of the
/// ground has to lie above its level.
struct River {
    struct Reach {
        float z = 0;
        float x = 0;       ///< from the road's centre, m
        float width = 14;  ///< of the water, m
    };

    /// A cliff from which a stream drops into the river.
    struct Fall {
        float z = 0;
        float x = 0;  ///< from the road's centre, m
        float yaw = 0;
    };

    float level = -3;           ///< world y
    std::vector<Reach> course;  ///< by rising z
    std::vector<Fall> falls;
    WaterStyle style;

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
