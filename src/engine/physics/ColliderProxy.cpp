/*
 * Keeps one collider's shape and, where it needs one, its own Bullet object in step with the
 * scene. `Build` records the scale, versions and placement that it worked from, and `Sync`
 * compares the collider with that record to tell whether it still holds. `Follow` moves the own
 * object, and `Dismantle` undoes a `Build` in an order that leaves Bullet no dangling pointers.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"

namespace vantrel {
namespace {

/// Relative poses and scales are measured through world space, whose rounding must not count as a change.
constexpr float kTolerance = 2e-3f;

// The vector part of a quaternion is as long as the sine of half the angle, so the tolerance
// allows a turn of about 0.004 radians. Leaving out `w` makes a quaternion and its negative, which
// are the same rotation, compare alike.
bool Matches(const btTransform& a, const btTransform& b) {
    const btTransform difference = a.inverseTimes(b);
    const btQuaternion turn = difference.getRotation();
    return difference.getOrigin().length() < kTolerance &&
           btVector3(turn.x(), turn.y(), turn.z()).length() < kTolerance;
}

btTransform PoseOf(const Transform& transform) {
    return ToBullet(transform.Position(), transform.Rotation());
}

}  // namespace

ColliderProxy& ColliderProxy::Of(const btCollisionObject& object, int childIndex) {
    // Relies on the child indices of the compound following the order of `Pieces()`.
    if (const BodyProxy* body = BodyProxy::Of(object)) return *body->Pieces().at(static_cast<size_t>(childIndex));
    return *static_cast<ColliderProxy*>(object.getUserPointer());
}

void ColliderProxy::Build(BodyProxy* newBody) {
    Dismantle();
    built = true;
    body = newBody;
    scale = collider.transform().LossyScale();
    transformVersion = collider.transform().Version();
    sourceRevision = collider.SourceRevision();
    shape = collider.BuildShape(scale);
    // Needs `body` and the offset of the new shape, so it comes after both.
    placement = MeasurePlacement();
    if (shape.native && (!body || body->rigidbody.IsKinematic() || collider.IsTrigger())) CreateOwnObject();
    // Comes last, when the shape and the own object that decide `IsPieceOfBody` are settled.
    if (body) body->Attach(*this);
}

void ColliderProxy::Dismantle() {
    // The body lets go while the shape still exists. After that the object leaves the world before
    // it is freed, and the shape goes after the object that points to it.
    if (body) std::exchange(body, nullptr)->Detach(*this);
    if (ownObject) world.removeRigidBody(ownObject.get());
    ownObject.reset();
    shape.native.reset();
    built = false;
}

bool ColliderProxy::Sync() {
    if (!built || collider.SourceRevision() != sourceRevision) return false;
    const Transform& transform = collider.transform();
    // The new version is stored even if the answer below is false. The caller must then rebuild at
    // once, as the next call would find the version unchanged and return true.
    if (std::exchange(transformVersion, transform.Version()) == transform.Version()) return true;

    if (collider.AttachedRigidbody() != (body ? &body->rigidbody : nullptr)) return false;
    // Relative to the size of the scale: at (1, 1, 1) a difference of up to about 0.0035 passes.
    if (Distance(transform.LossyScale(), scale) > kTolerance * Length(scale)) return false;
    // A collider that moves together with its body keeps its placement and needs nothing here.
    if (body) return Matches(MeasurePlacement(), placement);
    placement = MeasurePlacement();
    // Without a body the placement is already in world space, hence the identity.
    Follow(btTransform::getIdentity());
    return true;
}

void ColliderProxy::Follow(const btTransform& bodyPose) {
    if (!ownObject) return;
    ownObject->setWorldTransform(bodyPose * placement);
    world.updateSingleAabb(ownObject.get());
}

btTransform ColliderProxy::WorldTransform() const {
    if (ownObject) return ownObject->getWorldTransform();
    return body ? body->NativePose() * placement : placement;
}

btTransform ColliderProxy::MeasurePlacement() const {
    const btTransform inWorld = PoseOf(collider.transform());
    const btTransform offset = ToBullet(shape.offset, kIdentity);
    if (!body) return inWorld * offset;
    const Transform& bodyTransform = body->rigidbody.transform();
    // On the body's own object the relative pose is the identity, so it is left out rather than
    // measured with rounding.
    return &bodyTransform == &collider.transform() ? offset : PoseOf(bodyTransform).inverseTimes(inWorld) * offset;
}

void ColliderProxy::CreateOwnObject() {
    using namespace CollisionGroup;
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.native.get());
    info.m_startWorldTransform =
        body ? ToBullet(body->rigidbody.Position(), body->rigidbody.Rotation()) * placement : placement;
    ownObject = std::make_unique<btRigidBody>(info);
    ownObject->setUserPointer(this);
    ownObject->setCollisionFlags((body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
                                 (collider.IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // Bullet would otherwise put the object to sleep while its body still moves it.
    if (body) ownObject->setActivationState(DISABLE_DEACTIVATION);

    if (collider.IsTrigger()) {
        // Bullet tests a pair only if each side's mask admits the other's group. A moving trigger
        // admits everything; a static one leaves out static colliders and other static triggers.
        world.addRigidBody(ownObject.get(), body ? kMovingTrigger : kStaticTrigger,
                           body ? kAll : ~(kStatic | kStaticTrigger));
    } else {
        // Neither static nor kinematic solids can be pushed, so pairs among them are left out.
        world.addRigidBody(ownObject.get(), body ? kKinematic : kStatic, ~(kStatic | kKinematic));
    }
}

}  // namespace vantrel
