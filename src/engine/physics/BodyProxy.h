#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Rigidbody.h"

namespace vantrel {

/// An enabled rigid body's presence in Bullet. The component holds the motion; it is pushed here before each substep
/// and pulled back after it. A kinematic body has no Bullet object: only its colliders have.
class BodyProxy {
public:
    BodyProxy(btDiscreteDynamicsWorld& world, Rigidbody& rigidbody) : rigidbody(rigidbody), world(world) {}
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;
    ~BodyProxy();

    /// None unless the object is a simulated body.
    static BodyProxy* Of(const btCollisionObject& object);

    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);
    /// Takes the body out of Bullet until the next `Assemble`.
    void Dismantle();
    /// Puts a dismantled body together from its colliders.
    void Assemble();

    void FollowTransform() { rigidbody.FollowTransform(); }
    void BeginSimulation();
    /// Hands the motion to Bullet. A kinematic body is placed `progress` of the way through its move in this step.
    void Push(float progress);
    void Pull();
    void EndSimulation();
    void ShowSimulatedPose();
    void ShowInterpolatedPose();

    const std::vector<ColliderProxy*>& Pieces() const { return pieces; }
    /// None while the body is kinematic.
    btRigidBody* Native() const { return native.get(); }
    /// Where Bullet has the body.
    btTransform NativePose() const { return ToTransform(nativePose); }

    Rigidbody& rigidbody;

private:
    static btTransform ToTransform(const Rigidbody::Pose& pose);
    Rigidbody::Pose PoseAt(float progress) const;
    Rigidbody::MassDistribution MeasureMass() const;
    void MoveColliders(const Rigidbody::Pose& pose);

    btDiscreteDynamicsWorld& world;
    std::vector<ColliderProxy*> colliders;
    std::vector<ColliderProxy*> pieces;  ///< the compound's children, in its order
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> native;
    /// Bullet's bodies have their origin at the centre of mass and lie along their principal axes.
    btTransform massFrame = btTransform::getIdentity();
    Rigidbody::Pose nativePose;
};

}  // namespace vantrel
