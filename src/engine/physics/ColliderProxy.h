#pragma once

#include <memory>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionShape.h"

namespace vantrel {

class BodyProxy;

/// What kind of thing a Bullet object is. Only pairs that can push each other or set off a trigger are tested.
namespace CollisionGroup {
constexpr int kStatic = 1;
constexpr int kSimulated = 2;
constexpr int kKinematic = 4;
constexpr int kStaticTrigger = 8;
constexpr int kMovingTrigger = 16;
constexpr int kAll = -1;
}  // namespace CollisionGroup

/// An enabled collider's presence in Bullet. A solid collider of a simulated body is a piece of that body's compound
/// shape; every other one has a massless object of its own, whose user pointer leads back here.
class ColliderProxy {
public:
    ColliderProxy(btDiscreteDynamicsWorld& world, Collider& collider, int serial)
        : collider(collider), serial(serial), world(world) {}
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy() { Dismantle(); }

    /// The proxy behind one side of a contact; `childIndex` tells the pieces of a compound apart.
    static ColliderProxy& Of(const btCollisionObject& object, int childIndex);

    /// Makes the shape from the collider as it is now, as a part of `newBody` if there is one.
    void Build(BodyProxy* newBody);
    void Dismantle();
    /// Follows a static collider's move. False when the collider has changed in a way that takes a new `Build`.
    bool Sync();
    /// Carries the collider's own object along with its body.
    void Follow(const btTransform& bodyPose);

    BodyProxy* Body() const { return body; }
    const CollisionShape& Shape() const { return shape; }
    bool IsPieceOfBody() const { return shape.native && !ownObject; }
    /// Of the shape, in its body's axes.
    const btTransform& Placement() const { return placement; }
    btTransform WorldTransform() const;

    Collider& collider;
    const int serial;  ///< tells this time that the collider is enabled from any other

private:
    /// In the body's axes or, without a body, the world's.
    btTransform MeasurePlacement() const;
    void CreateOwnObject();

    btDiscreteDynamicsWorld& world;
    BodyProxy* body = nullptr;
    CollisionShape shape;
    std::unique_ptr<btRigidBody> ownObject;
    btTransform placement = btTransform::getIdentity();
    Vec3 scale;
    bool built = false;
    uint32_t transformVersion = 0;
    uint32_t sourceRevision = 0;
};

}  // namespace vantrel
