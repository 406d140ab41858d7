/*
 * Gives the game camera's skybox its own copy of the material at the start, then turns that copy
 * each frame by the clock.
 */
#include "game/effects/RainbowRoadLevel.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "game/camera/GameCamera.h"
#include "game/run/GameManager.h"

namespace vantrel {

void RainbowRoadLevel::OnStart() {
    const auto game = GameManager::Instance();
    // Any missing link leaves the copy empty, and `OnFrame` then does nothing.
    if (!game || !game->gameCamera) return;
    const auto skybox = game->gameCamera->GetComponent<Skybox>();
    if (!skybox || !skybox->material) return;
    skyboxMaterialInstance = CreateOwned<Material>(*skybox->material);
    skybox->material = skyboxMaterialInstance;
}

void RainbowRoadLevel::OnFrame() {
    if (skyboxMaterialInstance) skyboxMaterialInstance->SetFloat("_Rotation", Time::Now() * skyboxRotateSpeed);
}

}  // namespace vantrel
