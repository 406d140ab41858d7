/*
 * Lets the player pull the car back against the slingshot and launches it. StartAiming, UpdateDrag
 * and EndAiming open, record and end a pull; while it lasts, the fixed update moves the car after
 * the recorded pull with smoothing. After a launch the fixed update instead pushes the car like a
 * spring until it passes the slingshot's plane. The late frame hands the position of the car's
 * hook to the rope and redraws it. isDragging and hasReleased choose the phase, and ResetForRetry
 * clears both.
 */
#include "game/slingshot/Slingshot.h"

#include "engine/math/Smoothing.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Preferences.h"
#include "game/app/ApplicationManager.h"
#include "game/app/AudioManager.h"
#include "game/car/ArcadeDamageSystem.h"
#include "game/car/Car.h"
#include "game/car/CarWheel.h"
#include "game/run/GameManager.h"
#include "game/run/UpgradeTiers.h"
#include "game/services/Services.h"
#include "game/slingshot/RopeVisual.h"

namespace vantrel {
namespace {

constexpr float kGroundRayLift = 0.5f;  ///< m
constexpr float kFallbackYOffset = 1;   ///< m
constexpr float kFullPullReleasePitch = 0.4f;

Handle<Car> CurrentCar() {
    const Handle<GameManager> manager = GameManager::Instance();
    return manager ? manager->car : nullptr;
}

void CountLaunch() {
    const std::string key = "launchNum";
    constexpr int kMax = std::numeric_limits<int>::max();
    // Capped one below the maximum before adding, so the count stays at the largest int instead of
    // overflowing.
    const int launchNumber = std::min(Preferences::GetIntWithin(key, 0, kMax), kMax - 1) + 1;
    Preferences::SetInt(key, launchNumber);
    Services::Progression().AddProgressionEvent(ProgressionStatus::Start, std::to_string(launchNumber));
}

}  // namespace

void Slingshot::OnStart() {
    UpdatePolePositions();
    childRenderers.Collect(object(), false);
    UpdateUpgrades();
}

void Slingshot::UpdatePolePositions() {
    leftPole->SetLocalPosition({-width / 2, height, 0});
    rightPole->SetLocalPosition({width / 2, height, 0});
    ropeVisual->A = leftPole->Position();
    ropeVisual->C = rightPole->Position();
}

void Slingshot::StartAiming() {
    GameManager& manager = *GameManager::Instance();
    isDragging = true;

    const Transform& car = manager.car->transform();
    // The height is measured along the car's own down axis and kept for the whole pull, so the car
    // rides as far above the terrain as when it was grabbed.
    const std::optional<RaycastHit> ground = Physics::Raycast({car.Position(), -car.Up()}, kInfinity, terrainLayerMask);
    pull = {.startDragPos = car.Position(),
            .startDragLocalPos = transform().InverseTransformPoint(car.Position()),
            .startDragRot = car.Rotation(),
            .startYOffset = ground ? ground->distance : kFallbackYOffset,
            .dragDelta = pull.dragDelta,
            .prevDot = PlaneDistance(*manager.car)};
    manager.StartAiming();
}

void Slingshot::UpdateDrag(const Vec3& delta) {
    const Vec3 forward = transform().Forward();
    const Vec3 wanted = pull.dragDelta + delta;
    // The forward part is dropped, so the pull goes only back or sideways: with forward along z,
    // (0.5, 0, 0.3) becomes (0.5, 0, 0). Clamping the running total, not the step, means that a
    // finger which overshot the limit and turns back shortens the pull at once.
    pull.dragDelta = ClampLength(dot(wanted, forward) > 0 ? ProjectOnPlane(wanted, forward) : wanted, maxDragDelta);
    const Handle<Car> car = CurrentCar();
    if (stretchSource && car) stretchSource->transform().SetPosition(car->transform().Position());
}

void Slingshot::EndAiming() {
    if (!std::exchange(isDragging, false)) return;
    GameManager& manager = *GameManager::Instance();
    manager.car->sparkVel = kZero;
    // Something else may have taken the game over during the pull, and must not be followed by a launch.
    if (manager.gameState() == GameState::Aiming &&
        -dot(pull.smoothedDragDelta, transform().Forward()) > minDragDelta) {
        // The test above uses the smoothed pull, so a quick flick released before the car has
        // caught up counts as too short and puts the car back.
        Release();
        return;
    }
    manager.ReturnToSlingshot();
    PutCarBack(*manager.car);
}

void Slingshot::PutCarBack(Car& car) const {
    car.rb->MovePosition(pull.startDragPos);
    car.rb->MoveRotation(transform().Rotation());
}

void Slingshot::Release() {
    releaseTime = Time::Now();
    hasReleased = true;
    // Fixed here for the whole launch; ApplyLaunchSpring multiplies it by the remaining depth,
    // which is how the length of the pull counts.
    releaseForce = LaunchForce();

    GameManager& manager = *GameManager::Instance();
    manager.SetGameState(GameState::Flight);
    if (manager.car->damageSystem) manager.car->damageSystem->damageEnabled = true;
    if (const Handle<AudioManager> audio = AudioManager::Instance()) {
        audio->PlayClip("release",
                        {.pitch = Length(pull.dragDelta) * kFullPullReleasePitch / maxDragDelta, .volume = 0.8f});
    }
    CountLaunch();
    onReleased.Raise();
}

float Slingshot::LaunchForce() const {
    const PlayerData& player = ApplicationManager::playerData();
    // The tier follows this level's purchases, the way to the next one those of the whole universe.
    const int tier = UpgradeTiers::IndexOf(player.currentLevelSlingshotUpgradeCount);
    return Lerp(UpgradeTiers::At(upgradeDatas, tier).force, UpgradeTiers::At(upgradeDatas, tier + 1).force,
                UpgradeTiers::Progress(player.slingshotUpgradeCount));
}

void Slingshot::OnEarlyFixedUpdate() {
    const Handle<Car> car = CurrentCar();
    if (!car) return;
    if (hasReleased) ApplyLaunchSpring(*car);
    if (isDragging) PlacePulledCar(*car);
}

float Slingshot::PlaneDistance(const Car& car) const {
    return dot(transform().Forward(), car.transform().Position() - transform().Position());
}

// The push fades to nothing as the car nears the plane: with a force of 100, 2 m behind it gives
// 200 and 0.5 m gives 50. It acts along the car's own forward, which PlacePulledCar has turned
// away from the pull, so the direction of the pull steers the launch.
void Slingshot::ApplyLaunchSpring(Car& car) const {
    const float depth = -PlaneDistance(car);
    if (depth < 0) {
        ropeVisual->isReleased = true;
    } else {
        car.rb->AddForce(car.transform().Forward() * depth * releaseForce);
    }
}

void Slingshot::PlacePulledCar(Car& car) {
    Vec3& smoothed = pull.smoothedDragDelta;
    smoothed = SmoothDamp(smoothed, pull.dragDelta, pull.inputVel, inputSmoothTime, Time::kFixedDelta);
    smoothed.y = 0;

    // The pull is in world space, so that the car follows the finger however the slingshot is turned.
    const Vec3 target = transform().TransformPoint(pull.startDragLocalPos) + smoothed * dragDistMultiplier;
    // The car turns to face away from the pull only as that becomes long enough to launch it.
    const Vec3 forward = transform().Forward();
    const float backward = -dot(smoothed, forward);
    const Vec3 facing = Lerp(forward, -Normalized(smoothed), InverseLerp(0, minDragDelta, backward));
    // The ray starts 0.5 m above the target so that it still finds terrain that rises a little
    // higher than the target.
    const auto ground = Physics::Raycast({target + kUp * kGroundRayLift, kDown}, kInfinity, terrainLayerMask);
    const Quat stance = ground ? FromToRotation(kUp, ground->normal) : pull.startDragRot;

    car.rb->MovePosition(ground ? ground->point + ground->normal * pull.startYOffset : target);
    car.rb->MoveRotation(stance * FromToRotation(kForward, facing));
    car.rb->SetLinearVelocity(kZero);
    car.sparkVel = pull.inputVel;
    for (const Handle<CarWheel>& wheel : car.wheels) wheel->wheelCollider->rotationSpeed = 0;
}

void Slingshot::OnLateFrame() {
    const Handle<Car> car = CurrentCar();
    if (!car) return;
    ropeVisual->B = car->slingshotHook->Position();
    ropeVisual->UpdateRope();
    if (isDragging && !hasReleased && stretchSource) PlayStretchSound(*car);
}

void Slingshot::PlayStretchSound(const Car& car) {
    const float distance = PlaneDistance(car);
    stretchSource->pitch = Lerp(minStretchPitch, maxStretchPitch, InverseLerp(0, maxDragDelta, -distance));
    // prevDot changes only when the sound plays, so slow movement adds up: with a delta of 0.1 and
    // the last sound at -0.5, the next comes beyond -0.6 or -0.4.
    if (std::abs(pull.prevDot - distance) <= stretchSoundDelta) return;
    pull.prevDot = distance;
    stretchSource->PlayOneShot(stretchSource->clip);
}

void Slingshot::ResetForRetry() {
    StopActiveFlash();
    pull = {};
    // With hasReleased left set, the spring would push the car as soon as it stood behind the
    // plane again.
    isDragging = hasReleased = show = false;
    releaseTime = releaseForce = stateAlpha = alphaVel = 0;
    if (stretchSource) stretchSource->Stop();
}

}  // namespace vantrel
