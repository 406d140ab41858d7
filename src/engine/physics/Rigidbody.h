#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace vantrel {

enum class ForceMode {
    Force,          ///< divided by the mass or inertia, and acts over the next physics step
    Acceleration,   ///< acts over the next physics step
    Impulse,        ///< divided by the mass or inertia, and acts at once
    VelocityChange  ///< acts at once
};

/// Has the simulation move its object, with the colliders on and below it as its shape. Vectors are in world space
/// unless they are called local or relative.
///
/// During a physics step the transform holds the simulated pose; in a frame it is drawn between the last two. Moving
/// the transform from outside teleports the body. A body never sleeps.
class Rigidbody : public EngineComponent {
public:
    float mass = 1;                ///< kg, above 0
    float linearDamping = 0;       ///< 1/s
    float angularDamping = 0.05f;  ///< 1/s
    float maxAngularVelocity = 7;  ///< rad/s
    bool useGravity = true;

    /// The nearest enabled body on an object or above it.
    static Handle<Rigidbody> Carrying(const SceneObject& object);

    /// A kinematic body follows its transform and pushes others aside; forces do nothing to it.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool isKinematic);

    /// The simulated pose, which runs up to a step ahead of the transform.
    Vec3 Position() const { return CurrentPose().position; }
    Quat Rotation() const { return CurrentPose().rotation; }
    /// Teleports the body and its transform.
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Puts the body there at once, and has it drawn as gliding there over the next step.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    /// Of the centre of mass, m/s.
    const Vec3& LinearVelocity() const { return linearVelocity; }
    void SetLinearVelocity(const Vec3& velocity);
    /// rad/s.
    const Vec3& AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(const Vec3& velocity);
    Vec3 PointVelocity(const Vec3& point) const;

    /// These, like the velocities' setters, throw for a vector that is not finite.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddImpulseAt(const Vec3& impulse, const Vec3& point);

    /// In the body's axes, not scaled. It follows from the colliders until it is set.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(const Vec3& localCenter);
    Vec3 WorldCenterOfMass() const;
    /// The principal moments, kg m². They follow from the colliders and the mass until they are set; a moment of 0
    /// locks its axis.
    Vec3 InertiaTensor() const;
    void SetInertiaTensor(const Vec3& moments);
    /// From the principal axes to the body's; the identity once the moments have been set.
    Quat InertiaTensorRotation() const;
    Mat3 WorldInverseInertia() const;
    /// The change of a point's speed along a unit direction that an impulse of 1 N s there, along it, brings about.
    float InverseMassAt(const Vec3& point, const Vec3& direction) const;

private:
    friend class BodyProxy;

    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };

    /// How the colliders spread a mass of 1 kg.
    struct MassDistribution {
        Vec3 center;
        Vec3 moments = kOne;
        Quat axes;
    };

    void OnEnable() override;
    void OnDisable() override;

    Pose CurrentPose() const;
    /// Takes over a move of the transform from outside.
    void FollowTransform();
    void Show(const Pose& shown);
    void Teleport(const Pose& target);
    void Move(const Pose& target);
    const MassDistribution& Distribution() const;
    void NotifyChanged();
    /// Turns the step's forces and the damping into velocities.
    void IntegrateForces();

    bool kinematic = false;
    std::optional<Vec3> authoredCenter;
    std::optional<Vec3> authoredMoments;
    MassDistribution distribution;

    Pose pose;
    Pose stepStartPose;         ///< drawn at the start of the way between two steps
    Pose stepEndPose;           ///< drawn at its end
    uint32_t shownVersion = 0;  ///< the transform's version when the body last wrote or read it
    Vec3 linearVelocity;
    Vec3 angularVelocity;
    Vec3 linearAcceleration;   ///< gathered for the next step
    Vec3 angularAcceleration;  ///< gathered for the next step
};

}  // namespace vantrel
