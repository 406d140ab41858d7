/*
 * Carries a rocket through its life on the car and after it, driven by the car's events. While
 * attached, its body is kinematic and its collider is off; the end of the burn starts a random
 * delay, after which the next early fixed update lets it go. From then on physics moves it, with
 * the nose turning into the motion, until a collision or trigger on a chosen layer makes it
 * explode.
 */
#include "game/car/CarRocket.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/app/AudioManager.h"
#include "game/car/Car.h"
#include "game/car/TimedEffect.h"

namespace vantrel {
namespace {

constexpr float kEffectLifetime = 5;          ///< s
constexpr float kMaxDetachDelay = 0.5f;       ///< s
constexpr float kMinAeroSpeedSquared = 0.1f;  ///< (m/s)²

void PlayAt(std::string_view clipName, const Vec3& position, const AudioClipSettings& settings) {
    if (const Handle<AudioManager> audio = AudioManager::Instance())
        audio->PlayClipAtPosition(clipName, position, settings);
}

bool IsOn(const Collider& collider, LayerMask layers) {
    return (layers & MaskOf(collider.object().Layer())) != 0;
}

}  // namespace

void CarRocket::OnWake() {
    car = object().GetComponentInParent<Car>();
    rb = GetComponent<Rigidbody>();
    attachPosition = transform().LocalPosition();
    SetAttached(true);
}

void CarRocket::OnEnable() {
    // A rocket that has come off no longer follows the car's burns, even if it is enabled again.
    if (!car || !attached) return;
    car->OnStartUseRocket.Add(this, &CarRocket::OnStartUseRocket);
    car->OnEndUseRocket.Add(this, &CarRocket::OnEndUseRocket);
    car->OnEarlyFixedUpdate.Add(this, &CarRocket::OnEarlyFixedUpdate);
}

void CarRocket::Unsubscribe() {
    if (!car) return;
    car->OnStartUseRocket.RemoveAll(this);
    car->OnEndUseRocket.RemoveAll(this);
    car->OnEarlyFixedUpdate.RemoveAll(this);
}

void CarRocket::OnStartUseRocket() {
    SpawnTimedEffect(sputterPrefab, kEffectLifetime, transform().Position());
    if (attachedJetParticles) attachedJetParticles->Play();
}

void CarRocket::OnEndUseRocket() {
    if (attachedJetParticles) attachedJetParticles->Stop();
    StartRoutine(HandleDetach());
}

void CarRocket::OnEarlyFixedUpdate() {
    // Puts the rocket back on its mount before `Detach` reads its world position.
    transform().SetLocalPosition(attachPosition);
    if (detachDue) Detach();
}

Routine CarRocket::HandleDetach() {
    // Each rocket draws its own delay, so those of one set tend to come off at different moments.
    co_await WaitSeconds(Random::Range(0.0f, kMaxDetachDelay));
    // In a frame the car is drawn up to a step behind itself, so a rocket let go now would jump back, into the hull.
    detachDue = true;
}

void CarRocket::Detach() {
    const Vec3 position = transform().Position();
    PlayAt("fire pop", position, {.pitch = 1.5f, .pitchVariance = 0.5f, .volume = 1.8f});
    SpawnTimedEffect(sputterPrefab, kEffectLifetime, position);
    // The body has to stop being kinematic before the velocity and impulse below, which would not
    // move it otherwise.
    SetAttached(false);
    Unsubscribe();

    const Vec3 forward = car->transform().Forward();
    // Dropping the part along the car's axis leaves the sideways direction: with forward (0, 0,
    // 1), an offset of (0.5, 0.2, -1) becomes (0.5, 0.2, 0), or about (0.93, 0.37, 0) at unit
    // length.
    const Vec3 outward = Normalized(ProjectOnPlane(position - car->transform().Position(), forward));
    // The velocity at the mount includes the car's spin, so the rocket starts out moving with the
    // spot it leaves.
    rb->SetLinearVelocity(car->rb->PointVelocity(position));
    rb->AddForce(outward * detachPerpForce + forward * detachForwardForce, ForceMode::Impulse);
}

void CarRocket::SetAttached(bool isAttached) {
    attached = isAttached;
    rb->SetKinematic(attached);
    GetComponent<Collider>()->SetEnabled(!attached);
}

void CarRocket::OnPhysicsStep() {
    if (attached || rb->IsKinematic()) return;
    const float speedSquared = LengthSquared(rb->LinearVelocity());
    if (speedSquared > kMinAeroSpeedSquared) {
        // The cross product gives the axis that swings the nose towards the motion, and its length
        // is the sine of the angle between them. At 10 m/s, 30 degrees off and a factor of 0.5,
        // that is 0.5 * 100 * 0.5 = 25 rad/s².
        rb->AddTorque(cross(transform().Up(), Normalized(rb->LinearVelocity())) * speedSquared * aeroFactor,
                      ForceMode::Acceleration);
    }
    if (rotationDamping > 0) rb->AddTorque(-rb->AngularVelocity() * rotationDamping, ForceMode::Acceleration);
}

void CarRocket::OnCollisionEnter(const Collision& collision) {
    if (attached || collision.contacts.empty()) return;
    if (IsOn(*collision.collider, explodeOnLayers)) Explode(collision.contacts.front().point);
}

void CarRocket::OnTriggerEnter(Collider& other) {
    if (!attached && IsOn(other, explodeOnTriggerLayers)) Explode(transform().Position());
}

void CarRocket::Explode(const Vec3& position) {
    // It may touch several things before the end of the frame removes it.
    if (std::exchange(exploded, true)) return;
    SpawnTimedEffect(explosionPrefab, kEffectLifetime, position);
    PlayAt("explosion", position, {.pitch = 2, .pitchVariance = 0.5f, .volume = 2});
    Destroy(Handle(&object()));
}

}  // namespace vantrel
