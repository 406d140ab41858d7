#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class Car;
class Collider;

namespace Dorvan {
class TerrainContactFXLayer;
}

/// Feeds the car's ground contacts to the contact-effect layers below it.
class TerrainContactFXSetup : public Component {
public:
    void OnAddCar(const Handle<Car>& car);
    void ForwardGroundContact(const Handle<Collider>& collider, const Vec3& point, const Vec3& velocity);

private:
    void OnWake() override;

    std::vector<Handle<Dorvan::TerrainContactFXLayer>> fxLayers;
};

}  // namespace vantrel
