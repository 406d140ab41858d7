#pragma once

#include "engine/scene/Component.h"
#include "game/car/CarUpgradeData.h"

namespace vantrel {

/// The root of one step of a car's rocket upgrades, with its `CarRocket`s below it. Its name is shown to the player.
class CarRocketSet : public Component {
public:
    float initialBoost = 1;  ///< m/s at ignition
    float thrust = 25;       ///< m/s² during the burn
    CarUpgradeCameraData cameraData;
};

}  // namespace vantrel
