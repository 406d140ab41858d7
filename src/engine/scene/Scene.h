#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace vantrel {

class SceneObject;

/// The root objects of a scene and the assets that were made while it was built. Internal to the scene graph.
struct Scene {
    std::string name;
    int buildIndex = -1;
    bool activated = false;  ///< false while it is built and held back
    std::vector<SceneObject*> roots;
    ObjectOwner assets;
};

}  // namespace vantrel
