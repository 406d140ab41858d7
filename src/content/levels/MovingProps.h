#pragma once

#include <optional>
#include <vector>

#include "content/models/Model.h"

namespace vantrel {

class SceneObject;
struct LevelScene;

/// A model that floats in one place, on water or in the air, and spins or rocks there. It casts no shadow.
struct MovingProp {
    Model model;
    float z = 0;
    float x = 0;       ///< from the road's centre
    float height = 0;  ///< m
    Vec3 angles{};     ///< Euler angles from the road's heading
    float scale = 1;
    Vec3 spin{};  ///< about its own axes, deg/s
    Vec3 rock{};  ///< Euler angles, for one that does not spin
};

/// A dressing of such models.
struct MovingProps {
    std::vector<MovingProp> props;
    std::optional<float> level;  ///< the world y that their heights count from; by default the road's

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
