#pragma once

#include <vector>

#include "content/models/Model.h"

namespace vantrel {

class SceneObject;
struct LevelScene;

/// One hand-placed model. It casts a baked shadow.
struct Prop {
    enum class Footing {
        Ground,  ///< rests on the terrain
        Road,    ///< stands at the road's height, whatever lies below
    };

    Model model;
    float z = 0;
    float x = 0;    ///< from the road's centre
    float yaw = 0;  ///< from the road's heading; at 0 the model faces the driver, at 90 it faces -x
    float scale = 1;
    Footing footing = Footing::Ground;
    float lift = 0;      ///< above that footing, m
    bool solid = false;  ///< for what a car can reach

    /// Adds it with a renderer of its own, for what moves or carries other objects.
    Handle<SceneObject> AddTo(const LevelScene& scene) const;
    /// Adds its object, which shows nothing yet.
    Handle<SceneObject> Place(const LevelScene& scene) const;
};

/// A dressing of landmarks and other things that belong in one particular place. They are merged into one renderer.
struct Props {
    std::vector<Prop> props;

    void operator()(LevelScene& scene) const;
};

/// A dressing of one tower with a rotor that turns about its z axis.
struct WindMachine {
    Prop tower;
    Model rotor;
    Vec3 hub;          ///< in the tower's space
    float speed = 35;  ///< deg/s

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
