#pragma once

#include <optional>
#include <span>

#include "engine/scene/Component.h"

namespace vantrel {

class Collider;
class Rigidbody;

/// Where and how a wheel stands on the ground. World space.
struct WheelHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float force = 0;         ///< the load on the tyre, N
    float forwardSlip = 0;   ///< 0 rolling, -1 locked, positive spinning
    float sidewaysSlip = 0;  ///< 0 tracking, ±1 sliding sideways
};

/// A free-rolling wheel of the `Rigidbody` above it: a ray, a spring and a tyre with slip. It has no shape of its own,
/// and rides on every collider but triggers and simulated bodies.
///
/// Its transform is the top of the suspension, which should lie inside the body's hull. The hub hangs up to
/// `suspensionDistance` below it along the body's down axis, and the wheel rolls along the body's forward axis.
class WheelCollider : public EngineComponent {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    float radius = 0.38f;              ///< m, scaled by the transform's y
    float mass = 2;                    ///< kg; only resists spinning up
    float suspensionDistance = 0.35f;  ///< m
    float spring = 7000;               ///< N/m, from full droop
    float damper = 700;                ///< N s/m
    float maxSuspensionForce = 8000;   ///< N
    float friction = 1;                ///< multiplied by the ground's
    float peakSlip = 0.1f;             ///< the sideways slip at which the tyre gives all its grip
    float spinDamping = 0.3f;          ///< 1/s, in the air
    float steerAngle = 0;              ///< degrees, positive to the right
    float rotationSpeed = 0;           ///< deg/s, positive rolling forwards

    bool IsGrounded() const { return groundHit.has_value(); }
    /// As of the latest physics step.
    const std::optional<WheelHit>& GroundHit() const { return groundHit; }
    float Rpm() const { return rotationSpeed / 6; }
    /// The hub with its steering and spin, to be drawn in this frame.
    Pose WorldPose() const;

private:
    friend class PhysicsWorld;

    /// What changes smoothly enough to be drawn between steps.
    struct Motion {
        float compression = 0;  ///< m above full droop
        float spinAngle = 0;    ///< degrees
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Finds its body and its place on it.
    void BeginStep();
    /// Advances all wheels. They see the same velocities, so that a symmetric car runs straight.
    static void Advance(std::span<WheelCollider* const> wheels, float seconds);
    /// The impulse on the body at the ground hit, of which the tyre carries one of `wheelCount` shares.
    Vec3 Roll(float seconds, int wheelCount);
    float SuspensionForce(const Vec3& normal, const Vec3& velocity) const;
    Vec3 TyreImpulse(WheelHit& hit, const Vec3& velocity, float seconds, int wheelCount);

    Handle<Rigidbody> body;
    Vec3 mount;  ///< in the body's axes
    float scaledRadius = 0;
    Motion motion;
    Motion stepStartMotion;
    std::optional<WheelHit> groundHit;
};

}  // namespace vantrel
