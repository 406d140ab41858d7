/*
 * Joins two ends: the layers found among its children on waking, and each car that the game
 * manager announces afterwards. Ground contacts then pass to the layers unchanged.
 */
#include "game/effects/TerrainContactFXSetup.h"

#include "dorvan/surface/TerrainContactFXLayer.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"

namespace vantrel {

void TerrainContactFXSetup::OnWake() {
    // Gathered once, so layers added below it later get no contacts.
    fxLayers = object().GetComponentsInChildren<Dorvan::TerrainContactFXLayer>();
    if (const auto game = GameManager::Instance()) game->OnAddCar.Add(this, &TerrainContactFXSetup::OnAddCar);
}

void TerrainContactFXSetup::OnAddCar(const Handle<Car>& car) {
    car->OnGroundContact.Add(this, &TerrainContactFXSetup::ForwardGroundContact);
}

void TerrainContactFXSetup::ForwardGroundContact(const Handle<Collider>& collider, const Vec3& point,
                                                 const Vec3& velocity) {
    for (const auto& layer : fxLayers) {
        if (layer) layer->OnContact(collider, point, velocity);
    }
}

}  // namespace vantrel
