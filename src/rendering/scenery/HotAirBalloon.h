#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Bobs up and down and turns slowly about the vertical axis.
class HotAirBalloon : public Component {
public:
    float delta = 10;          ///< bob amplitude, m
    float randomYOffset = 0;   ///< bob phase, rad
    float ySpeed = 0;          ///< bob rate, rad/s
    float yAngularSpeed = 10;  ///< deg/s

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 startPosition;    ///< world space
    float randomYRot = 0;  ///< deg
};

}  // namespace vantrel
