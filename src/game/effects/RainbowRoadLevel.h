#pragma once

#include "engine/core/Owned.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Material;

/// Slowly turns the sky of the level's camera, through a copy of its material.
class RainbowRoadLevel : public Component {
public:
    float skyboxRotateSpeed = 10;  ///< deg/s

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { skyboxMaterialInstance.Reset(); }

    Owned<Material> skyboxMaterialInstance;
};

}  // namespace vantrel
