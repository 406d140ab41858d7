/*
 * Adds the car's handling on top of the physics simulation. Each physics step first works out what
 * touches the ground, and those flags then decide which torques, damping and braking apply before
 * the rocket thrust comes last. Each frame steers the front wheels and publishes the car's
 * position and progress. OnWake has to find the body and the input first, as the later steps use
 * both without checking. The slingshot's release starts a timer, after which two routines take
 * turns watching the speed.
 */
#include "game/car/Car.h"

#include "common/TimingExtensions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/gfx/Material.h"
#include "game/car/CarInput.h"
#include "game/car/CarWheel.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "game/slingshot/Slingshot.h"

namespace vantrel {
namespace {

constexpr float kAirTorque = 500;  ///< N m
/// A car that lies on its body needs more to be turned, and gets more still when it slides fast. N m
constexpr float kScrapingTorque = 1500;
constexpr float kFastScrapingTorque = 2000;
constexpr float kFastScrapingSpeed = 10;  ///< m/s
/// The share of the yaw control that an upside-down car loses to rolling.
constexpr float kInvertedYawLoss = 0.75f;

/// The axis that seeks the motion is tilted about world x by this much, degrees. The first tier flies nose down and
/// the later ones nose up.
constexpr float kFirstTierNoseTilt = -60;
constexpr float kNoseTilt = 30;
constexpr float kFirstTierAeroGain = 1.5f;

/// The launch takes a moment to get the car going, in which it must not count as stopped. s
constexpr float kLaunchGraceTime = 1;

const PropertyId kCarPos("_CarPos");

bool IsInFlight() {
    // Without a manager the car counts as not flying, which leaves air control off.
    const Handle<GameManager> manager = GameManager::Instance();
    return manager && manager->gameState() == GameState::Flight;
}

}  // namespace

void Car::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    rb->SetPosition(position);
    rb->SetRotation(rotation);
}

void Car::OnWake() {
    rb = GetComponent<Rigidbody>();
    inputs = GetComponent<CarInput>();
    // Has to be read before the first physics step, because ApplyStickyStop overwrites the body's
    // damping from then on.
    baseDrag = rb->linearDamping;
    UpdateUpgrades();
    UpdateRocketUpgrades();
}

void Car::OnEnable() {
    Slingshot::onReleased.Add(this, &Car::OnSlingshotReleased);
}

void Car::OnStart() {
    if (centerOfMass) rb->SetCenterOfMass(centerOfMass->LocalPosition());
    distanceTravelled = Level::GetClosestDistance(transform().Position());
}

void Car::OnDisable() {
    Slingshot::onReleased.Remove(this, &Car::OnSlingshotReleased);
    StopActiveFlash();
}

void Car::OnDestroy() {
    flashMaterialClones.clear();
}

void Car::OnFrame() {
    Steer();
    distanceTravelled = Level::GetClosestDistance(transform().Position());
    ShaderGlobals().SetVector(kCarPos, transform().Position());
    FlushSurfaceContacts();
}

void Car::OnPhysicsStep() {
    const auto groundedWheels =
        std::ranges::count_if(wheels, [](const Handle<CarWheel>& wheel) { return wheel->wheelCollider->IsGrounded(); });
    // An empty handle left in the list would keep `isBodyGrounded` true with nothing touching the
    // hull.
    std::erase(bodyGroundContacts, Handle<Collider>());
    isGrounded = groundedWheels > 0;
    isBodyGrounded = !bodyGroundContacts.empty();

    if (IsInFlight()) ApplyAirControl(static_cast<int>(groundedWheels));
    // The nose seeks the motion only while the player leaves the controls alone, so the two
    // torques do not fight.
    if (!inputs->IsTouched()) AlignNose();
    ApplyGroundDamping();
    ApplyStickyStop();
    OnEarlyFixedUpdate.Raise();
    // Off anew in each step, so the sparks last only as long as something keeps switching them on.
    if (dragSparks) dragSparks->emissionEnabled = false;
    ApplyRocketThrust();
}

void Car::Steer() {
    // With the defaults, full input gives 25 degrees at rest, 15 at 25 m/s and 5 from 50 m/s up.
    const float reach = Lerp(maxSteerAngle, minSteerAngle, InverseLerp(0, speedForMinSteer, Speed()));
    const float angle = Clamp(reach * inputs->horizontal, -maxSteerAngle, maxSteerAngle);
    for (const Handle<CarWheel>& wheel : frontWheels) wheel->wheelCollider->steerAngle = angle;
}

void Car::ApplyAirControl(int groundedWheels) {
    // 0 when upright, 0.5 on its side and 1 upside down. An upright car therefore gets no roll
    // from the input, while an inverted one rolls fully and keeps a quarter of its yaw.
    const float inversion = (1 - transform().Up().y) / 2;
    const Vec3 roll = kBack * inversion * inputs->horizontal;
    if (groundedWheels == 0) {
        const float torque =
            isBodyGrounded ? Lerp(kScrapingTorque, kFastScrapingTorque, Speed() / kFastScrapingSpeed) : kAirTorque;
        const Vec3 yaw = kUp * (1 - kInvertedYawLoss * inversion) * inputs->horizontal;
        const Vec3 pitch = kRight * inputs->vertical;
        rb->AddRelativeTorque(roll * kAirTorque + (yaw + pitch) * torque);
    } else if (groundedWheels < std::ssize(wheels)) {
        // With only some wheels down, the input can just roll the car back over. With all of them
        // down no torque is added.
        rb->AddRelativeTorque(roll * rightingTorque);
    }
}

void Car::AlignNose() {
    const bool firstTier = IsFirstTier();
    const Vec3 motion = Normalized(rb->LinearVelocity());
    const Vec3 nose = AngleAxis(firstTier ? kFirstTierNoseTilt : kNoseTilt, kRight) * transform().Forward();
    // A car flying backwards is aligned tail first instead of being spun right round. The bias
    // keeps the nose leading when the motion is almost square to it: a dot of -0.03 still picks
    // the nose, -0.1 the tail.
    const Vec3 leadingEnd = dot(motion, nose) < -flipBias ? -nose : nose;
    const float strength = Square(Speed()) * aeroFactor * (firstTier ? kFirstTierAeroGain : 1);
    // The axis to turn about, whose length is the sine of the angle, so the torque fades as the
    // car lines up.
    const Vec3 turn = cross(leadingEnd, motion);
    if (Length(turn) > 1e-6f) rb->AddTorque(turn * strength, ForceMode::Acceleration);
}

void Car::ApplyGroundDamping() {
    // Hull contact counts as ground only in the first tier.
    if (isInWater || !(isGrounded || (isBodyGrounded && IsFirstTier()))) return;
    // A negative damping takes the other branch and pushes the car along its own forward axis,
    // whatever its speed.
    const bool opposesMotion = Speed() > 1e-4f && groundSpeedDamping > 0;
    rb->AddForce(-(opposesMotion ? rb->LinearVelocity() : transform().Forward()) * groundSpeedDamping,
                 ForceMode::Acceleration);
}

void Car::ApplyStickyStop() {
    const bool stopping =
        isGrounded && !isInWater && applyStickyStopThresholdTimePassed && Speed() <= stopSpeedThreshold;
    // Set from the authored value rather than added to the current one, so the extra drag does not
    // pile up and vanishes once the car stops braking.
    rb->linearDamping = baseDrag + (stopping ? extraStopDrag : 0);
    if (stopping && Speed() <= stopCompleteSpeed) {
        // Drag alone only makes the speed decay towards zero, so the last bit is removed outright.
        rb->SetLinearVelocity(kZero);
        rb->SetAngularVelocity(kZero);
    }
}

void Car::OnSlingshotReleased() {
    const auto endGraceTime = [this] {
        applyStickyStopThresholdTimePassed = true;
        // Started only after the grace time, since a car that is barely moving yet would be
        // reported as slow at once.
        StartRoutine(CheckForReachedShowAutoFinishButtonThresholdSpeedCoroutine());
    };
    Extensions::InvokeActionAfterSeconds(*this, endGraceTime, kLaunchGraceTime);
}

Routine Car::CheckForReachedShowAutoFinishButtonThresholdSpeedCoroutine() {
    while (Speed() >= TOGGLE_AUTO_FINISH_BUTTON_THRESHOLD_SPEED) co_await NextFrame();
    // The opposite watch takes over here, so each crossing is reported once. A speed of exactly 10
    // satisfies neither routine: 9.9 raises the show event, 10.1 the hide event.
    StartRoutine(CheckForReachedHideAutoFinishButtonThresholdSpeedCoroutine());
    onReachedShowAutoFinishButtonThresholdSpeed.Raise();
}

Routine Car::CheckForReachedHideAutoFinishButtonThresholdSpeedCoroutine() {
    while (Speed() <= TOGGLE_AUTO_FINISH_BUTTON_THRESHOLD_SPEED) co_await NextFrame();
    // Hands back to the first watch, so the pair goes on for as long as the car's routines run.
    StartRoutine(CheckForReachedShowAutoFinishButtonThresholdSpeedCoroutine());
    onReachedHideAutoFinishButtonThresholdSpeed.Raise();
}

}  // namespace vantrel
