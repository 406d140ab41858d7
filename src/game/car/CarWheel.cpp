/*
 * Brings a wheel to life from its simulated collider, once per late frame after `Initialize` has
 * found the car. The ground hit, together with the car's water and snow flags, decides what is
 * heard and seen: water silences the ground effects, while snow still lets the wheel roll and
 * report its surface but suppresses skidding and landing sounds. Loops keep playing throughout,
 * and their volumes glide towards targets set each frame.
 */
#include "game/car/CarWheel.h"

#include "dorvan/surface/SurfaceManager.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/math/Smoothing.h"
#include "game/app/AudioManager.h"
#include "game/car/Car.h"

namespace vantrel {
namespace {

constexpr float kVolumeSmoothTime = 0.02f;  ///< s

/// A landing's hardness for each m/s into the ground.
constexpr float kLandingHardnessPerSpeed = Time::kFixedDelta * 300;
constexpr float kLoudestLandingHardness = 10;
constexpr float kHighestLandingHardness = 20;

/// From anywhere in the clip, so that the wheels do not sound as one.
void StartLoop(const Handle<AudioSource>& source) {
    if (!source || !source->clip) return;
    source->SetPlayPosition(Random::Range(0.0f, source->clip->Length()));
    source->Play();
}

}  // namespace

void CarWheel::Initialize(bool flip) {
    car = object().GetComponentInParent<Car>();
    if (flip) mesh->SetRotation(AngleAxis(180, kUp));
    initialRot = transform().LocalRotation();
    if (smokeParticleSystem) smokeParticleSystem->emissionEnabled = false;
    // Muted before the loop starts, so the screech is not heard until the tyre slips.
    if (screechSource) screechSource->volume = 0;
    StartLoop(screechSource);
    StartLoop(rollSource);
}

void CarWheel::OnLateFrame() {
    if (!car) return;
    if (wheelCollider->IsEnabled() && doRotation) FollowCollider();

    const std::optional<WheelHit> hit = wheelCollider->GroundHit();
    const bool rolling = hit && !car->isInWater;
    const bool onFirmGround = rolling && !car->isInSnow;
    if (rolling) Dorvan::SurfaceManager::ReportContact(hit->collider, hit->point, car->rb->PointVelocity(hit->point));
    Skid(onFirmGround ? std::optional(SkidAmount(*hit)) : std::nullopt);
    Rumble(rolling);
    if (onFirmGround && !isGrounded) PlayLanding(*hit);
    // Stores the raw hit, water and snow included. A wheel that drives out of water while still
    // touching ground therefore makes no landing sound.
    isGrounded = hit.has_value();
}

void CarWheel::FollowCollider() const {
    const WheelCollider::Pose pose = wheelCollider->WorldPose();
    mesh->SetPosition(pose.position);
    // Read from the right: the root's starting rotation, then the simulated world pose, then the
    // change into the parent's space, and the camber last.
    mesh->SetLocalRotation(AngleAxis(zAngle, kForward) * Inverse(mesh->Parent()->Rotation()) * pose.rotation *
                           initialRot);
}

float CarWheel::SkidAmount(const WheelHit& hit) const {
    // Both slips count by size, whatever their direction. With the default limits, a forward slip
    // of 0.4 and a sideways slip of -0.2 add up to 0.6, which gives (0.6 - 0.2) / 0.8 = 0.5.
    return InverseLerp(slipStart, slipToFullSmoke, std::abs(hit.forwardSlip) + std::abs(hit.sidewaysSlip));
}

void CarWheel::Skid(std::optional<float> skidAmount) {
    const float amount = skidAmount.value_or(0);
    if (smokeParticleSystem) {
        smokeParticleSystem->emissionEnabled = amount > 0;
        smokeParticleSystem->rateOverTime = amount * maxRateOverTime;
        smokeParticleSystem->rateOverDistance = amount * maxRateOverDistance;
    }
    if (skidAmount && screechSource) screechSource->pitch = Lerp(minScreechPitch, maxScreechPitch, amount);
    screechVolume.target = amount * maxScreechVolume;
    screechVolume.Apply(screechSource);
}

void CarWheel::Rumble(bool rolling) {
    // With the defaults, 600 rpm in either direction gives 0.5, hence a pitch of 1.1 and a target
    // volume of 0.1. Off the ground the volume fades while the pitch stays as it was.
    const float amount = rolling ? InverseLerp(0, maxRollSoundRpm, std::abs(wheelCollider->Rpm())) : 0;
    if (rolling && rollSource) rollSource->pitch = Lerp(minRollPitch, maxRollPitch, amount);
    rollVolume.target = amount * maxRollVolume;
    rollVolume.Apply(rollSource);
}

void CarWheel::PlayLanding(const WheelHit& hit) const {
    const Handle<AudioManager> audio = AudioManager::Instance();
    if (!audio) return;
    // Moving into the ground runs against the normal, hence the minus sign; a wheel moving away
    // counts as 0. A hardness of 5 gives a volume of 0.375 and a base pitch of 0.85.
    const float hardness =
        std::max(-dot(hit.normal, car->rb->PointVelocity(hit.point)), 0.0f) * kLandingHardnessPerSpeed;
    audio->PlayClipAtPosition("tire landing", transform().Position(),
                              {.pitch = Lerp(0.7f, 1.3f, hardness / kHighestLandingHardness),
                               .pitchVariance = 0.25f,
                               .volume = 0.75f * Clamp01(hardness / kLoudestLandingHardness)});
}

void CarWheel::LoopVolume::Apply(const Handle<AudioSource>& source) {
    if (source) source->volume = SmoothDamp(source->volume, target, velocity, kVolumeSmoothTime, Time::Delta());
}

}  // namespace vantrel
