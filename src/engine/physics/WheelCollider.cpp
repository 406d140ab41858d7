#include "engine/physics/WheelCollider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace vantrel {
namespace {

/// Slip is reported relative to at least this speed, so that a crawling tyre does not count as skidding. m/s
constexpr float kMinSlipSpeed = 4;
/// Keeps a standing tyre's grip finite. m/s
constexpr float kMinGripSpeed = 0.05f;
/// A surface that leans further from the suspension's axis than this cosine is a wall, and left to the hull.
constexpr float kMinGroundAlignment = 0.25f;

}  // namespace

WheelCollider::Pose WheelCollider::WorldPose() const {
    const Quat axes = body ? body->transform().Rotation() : transform().Rotation();
    const float compression = Lerp(stepStartMotion.compression, motion.compression, Time::StepAlpha());
    const float spinAngle = Lerp(stepStartMotion.spinAngle, motion.spinAngle, Time::StepAlpha());
    return {transform().Position() + axes * kDown * (suspensionDistance - compression),
            axes * Euler(spinAngle, steerAngle, 0)};
}

void WheelCollider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void WheelCollider::OnDisable() {
    groundHit.reset();
    PhysicsWorld::Current().Remove(*this);
}

void WheelCollider::BeginStep() {
    body = Rigidbody::Carrying(object());
    if (body)
        mount = body->transform().InverseTransformDirection(transform().Position() - body->transform().Position());
    scaledRadius = std::max(std::abs(radius * transform().LossyScale().y), kMinDirectionLength);
    motion.spinAngle = Repeat(motion.spinAngle, 360);
    stepStartMotion = motion;
}

void WheelCollider::Advance(std::span<WheelCollider* const> wheels, float seconds) {
    std::vector<Vec3> impulses;
    for (WheelCollider* wheel : wheels) {
        const auto wheelCount = std::ranges::count(wheels, wheel->body, &WheelCollider::body);
        impulses.push_back(wheel->Roll(seconds, static_cast<int>(wheelCount)));
    }
    for (size_t i = 0; i < wheels.size(); ++i) {
        if (wheels[i]->groundHit) wheels[i]->body->AddImpulseAt(impulses[i], wheels[i]->groundHit->point);
    }
}

Vec3 WheelCollider::Roll(float seconds, int wheelCount) {
    groundHit.reset();
    if (!body) return kZero;
    motion.spinAngle += rotationSpeed * seconds;

    const Ray ray{body->Position() + body->Rotation() * mount, body->Rotation() * kDown};
    const float reach = suspensionDistance + scaledRadius;
    const std::optional<RaycastHit> ground = PhysicsWorld::Current().FindGround(ray, reach, *body);
    if (!ground || -dot(ground->normal, ray.direction) < kMinGroundAlignment) {
        motion.compression /= 1 + spring / damper * seconds;
        rotationSpeed /= 1 + spinDamping * seconds;
        return kZero;
    }

    motion.compression = std::min(reach - ground->distance, suspensionDistance);
    const Vec3 velocity = body->PointVelocity(ground->point);
    groundHit = WheelHit{ground->collider, ground->point, ground->normal, SuspensionForce(ground->normal, velocity)};
    // Along the ground's normal rather than the strut, so that a body that pitches is neither driven nor braked.
    return ground->normal * groundHit->force * seconds + TyreImpulse(*groundHit, velocity, seconds, wheelCount);
}

float WheelCollider::SuspensionForce(const Vec3& normal, const Vec3& velocity) const {
    return Clamp(spring * motion.compression - damper * dot(velocity, normal), 0, maxSuspensionForce);
}

Vec3 WheelCollider::TyreImpulse(WheelHit& hit, const Vec3& velocity, float seconds, int wheelCount) {
    const Vec3 axle = body->Rotation() * AngleAxis(steerAngle, kUp) * kRight;
    const Vec3 forward = Normalized(cross(axle, hit.normal));
    const Vec3 side = cross(hit.normal, forward);
    const float forwardSpeed = dot(velocity, forward);
    const Vec2 slipSpeed(rotationSpeed * kDegToRad * scaledRadius - forwardSpeed, dot(velocity, side));
    const float referenceSpeed = std::max(Length(Vec2(forwardSpeed, slipSpeed.y)), kMinSlipSpeed);
    hit.forwardSlip = slipSpeed.x / referenceSpeed;
    hit.sidewaysSlip = slipSpeed.y / referenceSpeed;

    // Neither impulse exceeds the one that would end its slip, which keeps the tyre stable down to a standstill.
    const auto inverseShare = [&](const Vec3& direction) {
        return std::max(body->InverseMassAt(hit.point, direction) * static_cast<float>(wheelCount), 1e-6f);
    };
    const float grip = friction * hit.collider->material.friction * hit.force * seconds;
    const float inverseRimMass = 2 / mass;
    const float cornering = grip / (peakSlip * std::max(std::abs(forwardSpeed), kMinGripSpeed));
    const Vec2 wanted(slipSpeed.x / (inverseShare(forward) + inverseRimMass),
                      -slipSpeed.y * std::min(cornering, 1 / inverseShare(side)));
    const Vec2 impulse = ClampLength(wanted, grip);

    rotationSpeed -= impulse.x * inverseRimMass / scaledRadius * kRadToDeg;
    return forward * impulse.x + side * impulse.y;
}

}  // namespace vantrel
