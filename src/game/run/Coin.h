#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Spins a coin's mesh about the vertical axis.
class Coin : public Component {
public:
    Handle<Transform> mesh;
    float rotationSpeed = 10;  ///< deg/s

private:
    void OnFrame() override { mesh->SetRotation(AngleAxis(Time::Now() * rotationSpeed, kUp)); }
};

}  // namespace vantrel
