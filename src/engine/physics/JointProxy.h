#pragma once

#include <memory>
#include <optional>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/ConfigurableJoint.h"

namespace vantrel {

/// An enabled joint's presence in Bullet. Its locks are a constraint that lasts for one step, so that the bodies may
/// come and go between steps; its drives are impulses, because Bullet's springs know no force limit.
class JointProxy {
public:
    JointProxy(btDiscreteDynamicsWorld& world, ConfigurableJoint& joint) : joint(joint), world(world) {}

    /// The joint does nothing in a step without `own`; without `connected` it is tied to the world.
    void BeginSimulation(BodyProxy* own, BodyProxy* connected);
    void Drive(float seconds) const;
    void EndSimulation();

    ConfigurableJoint& joint;

private:
    btTransform OwnFrame() const;
    btTransform ConnectedPose() const;
    void CreateLocks();

    btDiscreteDynamicsWorld& world;
    BodyProxy* body = nullptr;
    BodyProxy* other = nullptr;
    std::optional<btTransform> frameInOther;
    Handle<Rigidbody> frameOwner;  ///< the connected body that `frameInOther` was taken for
    std::unique_ptr<btGeneric6DofSpring2Constraint> locks;
};

}  // namespace vantrel
