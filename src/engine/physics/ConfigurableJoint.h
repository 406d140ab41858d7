#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Rigidbody;

/// A damped spring along one axis of a joint.
struct JointDrive {
    float positionSpring = 0;        ///< N/m
    float positionDamper = 0;        ///< N s/m
    float maximumForce = kInfinity;  ///< N
    bool useAcceleration = false;    ///< the three values are per kilogram

    bool operator==(const JointDrive&) const = default;
};

enum class JointMotion { Free, Locked };

/// Ties the `Rigidbody` on its object to another or to the world. The joint's axes are the body's as they stand in the
/// first step after the joint is enabled, fixed to the other side from then on; positions are measured from where the
/// anchor was at that moment.
class ConfigurableJoint : public EngineComponent {
public:
    Handle<Rigidbody> connectedBody;  ///< none for the world
    Vec3 anchor;                      ///< in the body's axes
    JointMotion xMotion = JointMotion::Free;
    JointMotion yMotion = JointMotion::Free;
    JointMotion zMotion = JointMotion::Free;
    JointMotion angularMotion = JointMotion::Free;
    JointDrive xDrive;
    JointDrive yDrive;
    JointDrive zDrive;
    Vec3 targetPosition;  ///< where the drives pull the anchor, in the joint's axes
    Vec3 targetVelocity;  ///< m/s, in the joint's axes

private:
    friend class JointProxy;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantrel
