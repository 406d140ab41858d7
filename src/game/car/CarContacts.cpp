/// What the car does about the things that it hits, and about water and snow.
#include <span>

#include "dorvan/surface/SurfaceManager.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/car/Car.h"
#include "game/car/TimedEffect.h"

namespace vantrel {
namespace {

constexpr std::string_view kWaterTag = "Water";
constexpr std::string_view kSnowTag = "Snowdrift";
/// Gravel past a finish, or the loose snow of a drift: it drags as snow does, but the car neither splashes in it nor
/// counts as being in snow.
constexpr std::string_view kCatchBedTag = "CatchBed";

constexpr int kMaxClampedContacts = 8;
constexpr float kEffectLifetime = 2;  ///< s

constexpr float kDragSparksPerMetre = 10;
constexpr float kFullDragSparkSpeed = 10;  ///< m/s of the car at which the sparks fly their fastest

/// The surface is looked for from behind the car, which has passed it by the time it is told. m
constexpr float kSplashRayLead = 2;
constexpr float kSplashRayLength = 10;
constexpr float kSplashLift = 0.3f;

/// The first few contacts, in the order in which the step found them.
std::span<const ContactPoint> FirstContacts(const Collision& collision) {
    return std::span(collision.contacts).first(std::min<size_t>(collision.contacts.size(), kMaxClampedContacts));
}

bool HasUsableNormal(const Collision& collision) {
    Vec3 sum;
    for (const ContactPoint& contact : FirstContacts(collision)) sum += contact.normal;
    return LengthSquared(sum) >= 1e-6f;
}

}  // namespace

void Car::OnCollisionEnter(const Collision& collision) {
    NoteBodyContact(collision.collider);
    if (!HasUsableNormal(collision)) return;
    ClampContactNormalSpeeds(collision);
    for (const ContactPoint& contact : collision.contacts) {
        if (Length(contact.impulse) > sparkMinImpulse && !isInWater) Spark(contact.point);
        OnImpact.Raise(contact);
    }
    EmitDragSparks(collision);
    UpdateGroundContacts(collision);
}

void Car::OnCollisionStay(const Collision& collision) {
    NoteBodyContact(collision.collider);
    UpdateGroundContacts(collision);
    OnScrape.Raise();
    EmitDragSparks(collision);
    if (!dragSparks) return;
    const float speed = std::max(Speed(), Length(sparkVel));
    dragSparks->rateOverTime = speed * kDragSparksPerMetre;
    dragSparks->startSpeedMultiplier = Clamp(speed / kFullDragSparkSpeed, 0.5f, 1);
}

void Car::OnCollisionExit(const Collision& collision) {
    std::erase(bodyGroundContacts, collision.collider);
}

bool Car::IsGround(const Handle<Collider>& collider) const {
    return collider && (groundLayers & MaskOf(collider->object().Layer())) != 0;
}

void Car::NoteBodyContact(const Handle<Collider>& collider) {
    if (IsGround(collider) && std::ranges::count(bodyGroundContacts, collider) == 0)
        bodyGroundContacts.push_back(collider);
}

void Car::ClampContactNormalSpeeds(const Collision& collision) {
    for (const ContactPoint& contact : FirstContacts(collision)) {
        // Measured along the level rather than the normal: only a rebound that loses distance is taken back.
        const float excess = dot(rb->PointVelocity(contact.point), kBack) - maxNormalSpeed;
        if (excess <= 0) continue;
        const Vec3 normal = Normalized(contact.normal);
        const float inverseMass = rb->InverseMassAt(contact.point, normal);
        if (inverseMass > 1e-8f) rb->AddImpulseAt(normal * (-excess / inverseMass), contact.point);
    }
}

void Car::UpdateGroundContacts(const Collision& collision) {
    if (isInWater) return;
    for (const ContactPoint& contact : collision.contacts) {
        if (!IsGround(contact.otherCollider)) continue;
        QueueSurfaceContact({contact.otherCollider, contact.point, rb->LinearVelocity(), contact.normal});
    }
}

void Car::QueueSurfaceContact(const PendingSurfaceContact& contact) {
    const auto queued = std::ranges::find(pendingSurfaceContacts, contact.collider, &PendingSurfaceContact::collider);
    if (queued == pendingSurfaceContacts.end()) {
        pendingSurfaceContacts.push_back(contact);
    } else {
        *queued = contact;
    }
}

void Car::FlushSurfaceContacts() {
    for (const auto& [collider, point, velocity, normal] : pendingSurfaceContacts) {
        Dorvan::SurfaceManager::ReportContact(collider, point, velocity, normal);
        // The terrain's contact layers hear the same contacts as the surfaces.
        OnGroundContact.Raise(collider, point, velocity);
    }
    pendingSurfaceContacts.clear();
}

void Car::Spark(const Vec3& position) const {
    SpawnTimedEffect(sparkEffectPrefab, kEffectLifetime, position);
}

void Car::EmitDragSparks(const Collision& collision) const {
    if (!dragSparks || collision.contacts.empty()) return;
    dragSparks->emissionEnabled = !isInWater;
    if (isInWater) return;
    const int chosen = Random::Range(0, static_cast<int>(collision.contacts.size()));
    dragSparks->transform().SetPositionAndRotation(collision.contacts[static_cast<size_t>(chosen)].point, kIdentity);
}

void Car::OnTriggerEnter(Collider& other) {
    if (other.object().tag == kWaterTag && !isInWater) {
        Splash(waterMask);
        isInWater = true;
        OnHitWater.Raise();
    } else if (other.object().tag == kSnowTag && !isInSnow) {
        Splash(snowMask);
        isInSnow = true;
        OnHitSnow.Raise();
    }
}

void Car::OnTriggerStay(Collider& other) {
    if (other.object().tag == kWaterTag) ApplyWaterForces(other.WorldBounds().Max().y);
    if (other.object().tag == kSnowTag || other.object().tag == kCatchBedTag) ApplySnowDrag();
}

void Car::ApplyWaterForces(float surfaceHeight) const {
    rb->AddForce(kUp * std::max(surfaceHeight - rb->Position().y, 0.0f) * waterBouyancy);
    rb->AddForce(-rb->LinearVelocity() * waterDrag, ForceMode::Acceleration);
}

void Car::ApplySnowDrag() const {
    rb->AddForce(-rb->LinearVelocity() * snowDrag, ForceMode::Acceleration);
}

void Car::OnTriggerExit(Collider& other) {
    if (other.object().tag == kWaterTag) isInWater = false;
    if (other.object().tag == kSnowTag) isInSnow = false;
}

void Car::Splash(LayerMask surfaceMask) const {
    const Vec3 motion = Normalized(rb->LinearVelocity());
    const Ray ray{transform().Position() - motion * kSplashRayLead, motion};
    if (const auto hit = Physics::Raycast(ray, kSplashRayLength, surfaceMask, QueryTriggers::Collide)) {
        SpawnSplash(hit->point + kUp * kSplashLift, hit->normal);
    }
}

void Car::SpawnSplash(const Vec3& position, const Vec3& surfaceNormal) const {
    SpawnTimedEffect(splashEffectPrefab, kEffectLifetime, position, FromToRotation(kForward, surfaceNormal));
}

}  // namespace vantrel
