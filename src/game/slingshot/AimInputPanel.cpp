/*
 * Translates screen touches into movements on the slingshot's plane: a touch near the car starts
 * the aiming, each drag passes on a world-space step, and the release ends the pull. The slingshot
 * keeps the pull itself. The only state here is recievingInput, set when a touch takes hold of the
 * car; without it drags and releases do nothing.
 */
#include "game/slingshot/AimInputPanel.h"

#include "engine/gfx/Camera.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "game/slingshot/Slingshot.h"

namespace vantrel {
namespace {

/// How near to the car a touch must come down, measured level, m.
constexpr float kGrabRadius = 2;

Slingshot& LevelSlingshot() {
    return *GameManager::Instance()->level->slingshot;
}

}  // namespace

std::optional<Vec3> AimInputPanel::GetPos(const Vec2& touchPos) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Transform& slingshot = LevelSlingshot().transform();
    const Ray ray = camera->ScreenPointToRay(touchPos);
    const std::optional<float> distance = Plane::Through(slingshot.Position(), slingshot.Up()).Raycast(ray);
    return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

void AimInputPanel::OnPointerDown(const PointerEventData& event) {
    const Handle<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->car || manager->gameState() != GameState::Slingshot) return;
    const Vec3 fromCar = GetPos(event.position).value_or(kZero) - manager->car->transform().Position();
    if (Length(Vec2(fromCar.x, fromCar.z)) >= kGrabRadius) return;
    recievingInput = true;
    LevelSlingshot().StartAiming();
}

void AimInputPanel::OnDrag(const PointerEventData& event) {
    if (!recievingInput) return;
    // Both ends are projected through the camera as it is now, so a camera that moves by itself
    // adds nothing to the pull.
    const std::optional<Vec3> from = GetPos(event.position - event.delta);
    const std::optional<Vec3> to = GetPos(event.position);
    if (from && to) LevelSlingshot().UpdateDrag(*to - *from);
}

void AimInputPanel::OnPointerUp(const PointerEventData& /*event*/) {
    if (std::exchange(recievingInput, false)) LevelSlingshot().EndAiming();
}

void AimInputPanel::OnDisable() {
    // When a change of state takes the screen away under the finger, no release will come to let go of the car.
    if (!std::exchange(recievingInput, false)) return;
    const Handle<GameManager> manager = GameManager::Instance();
    const bool runGoesOn = manager && manager->car && manager->level && manager->level->slingshot;
    // Outside the aiming state EndAiming cannot launch and puts the car back; within it a long
    // enough pull would launch, so it is left alone.
    if (runGoesOn && manager->gameState() != GameState::Aiming) LevelSlingshot().EndAiming();
}

}  // namespace vantrel
