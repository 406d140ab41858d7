#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Sways its object a little, as if the camera on it were held by hand.
class HandheldCam : public Component {
public:
    float speed = 1;              ///< noise units a second
    float positionAmount = 0.2f;  ///< largest offset along each axis, m
    float rotationAmount = 1;     ///< largest turn about each axis, deg

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 startPos;  ///< local space, like `startRot`
    Quat startRot;
    float seed = 0;
};

}  // namespace vantrel
