/*
 * Carries a rigid body's motion between its component and Bullet. Assemble builds the Bullet body
 * from the attached colliders; a step then runs BeginSimulation, a Push and a Pull around each
 * substep, and EndSimulation. Changing a collider that is a piece of the body dismantles it, so
 * Assemble must run again before it is simulated. A kinematic body has no Bullet object, and its
 * colliders are moved along its path instead.
 */
#include "engine/physics/BodyProxy.h"

#include <numeric>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"

namespace vantrel {

// The loop relies on each collider's Dismantle removing it from the list, which is why it takes
// the last one afresh every time.
BodyProxy::~BodyProxy() {
    while (!colliders.empty()) colliders.back()->Dismantle();
    Dismantle();
}

BodyProxy* BodyProxy::Of(const btCollisionObject& object) {
    // The cast relies on compound shapes belonging only to bodies built by Assemble, which stores
    // the proxy as the user pointer.
    return object.getCollisionShape()->isCompound() ? static_cast<BodyProxy*>(object.getUserPointer()) : nullptr;
}

void BodyProxy::Attach(ColliderProxy& collider) {
    if (collider.IsPieceOfBody()) Dismantle();
    colliders.push_back(&collider);
}

void BodyProxy::Detach(ColliderProxy& collider) {
    // This comes before the erase because the compound and the piece list still refer to the
    // collider.
    if (collider.IsPieceOfBody()) Dismantle();
    std::erase(colliders, &collider);
}

void BodyProxy::Dismantle() {
    // The body leaves the world before it is destroyed, and it is destroyed before the compound
    // shape it points to.
    if (native) world.removeRigidBody(native.get());
    native.reset();
    compound.reset();
    pieces.clear();
}

void BodyProxy::Assemble() {
    if (native || rigidbody.IsKinematic()) return;
    std::ranges::copy_if(colliders, std::back_inserter(pieces), &ColliderProxy::IsPieceOfBody);
    rigidbody.distribution = MeasureMass();
    massFrame = ToBullet(rigidbody.CenterOfMass(), rigidbody.InertiaTensorRotation());

    compound = std::make_unique<btCompoundShape>(false);
    for (const ColliderProxy* piece : pieces) {
        // Placements are relative to the body but Bullet needs them relative to the mass frame.
        // With the centre of mass at height 1 and no rotation, a piece at height 3 becomes a child
        // at height 2.
        compound->addChildShape(massFrame.inverseTimes(piece->Placement()), piece->Shape().native.get());
    }
    nativePose = rigidbody.CurrentPose();
    // The mass and inertia of 1 are provisional, since BeginSimulation sets the real ones. Zero
    // mass would make Bullet treat the body as static.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound.get(), ToBullet(kOne));
    info.m_startWorldTransform = NativePose() * massFrame;
    native = std::make_unique<btRigidBody>(info);
    native->setUserPointer(this);
    native->setActivationState(DISABLE_DEACTIVATION);
    native->setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Without pieces the mask is 0, so the body moves but collides with nothing.
    world.addRigidBody(native.get(), CollisionGroup::kSimulated, pieces.empty() ? 0 : CollisionGroup::kAll);
}

Rigidbody::MassDistribution BodyProxy::MeasureMass() const {
    if (pieces.empty()) return {};
    btCompoundShape shapes(false);
    std::vector<float> masses;
    for (const ColliderProxy* piece : pieces) {
        shapes.addChildShape(piece->Placement(), piece->Shape().native.get());
        const Vec3 size = piece->Shape().LocalBounds().Size();
        // Each piece is weighted by the volume of its local bounding box. Boxes of volume 1 and 2
        // put the centre of mass two thirds of the way to the larger one.
        masses.push_back(size.x * size.y * size.z);
    }
    btTransform principal;
    btVector3 moments;
    shapes.calculatePrincipalAxisTransform(masses.data(), principal, moments);
    // Dividing by the total weight leaves moments per unit of mass.
    return {FromBullet(principal.getOrigin()), FromBullet(moments) / std::reduce(masses.begin(), masses.end()),
            FromBullet(principal.getRotation())};
}

void BodyProxy::BeginSimulation() {
    rigidbody.stepStartPose = rigidbody.stepEndPose;
    if (!native) {
        rigidbody.stepEndPose = rigidbody.pose;
        return;
    }
    rigidbody.IntegrateForces();
    // Mass goes first because Bullet turns gravity into a force using the current mass. The
    // world-space inertia is refreshed last, from the new local values.
    native->setMassProps(rigidbody.mass, ToBullet(rigidbody.InertiaTensor()));
    native->setGravity(ToBullet(rigidbody.useGravity ? Physics::kGravity : kZero));
    native->updateInertiaTensor();
}

void BodyProxy::Push(float progress) {
    if (!native) {
        // The last substep uses the pose itself rather than a blend, so the body lands exactly on
        // it.
        MoveColliders(progress < 1 ? PoseAt(progress) : rigidbody.pose);
        return;
    }
    // An untouched pose stays in Bullet's own form: converting it back and forth would make a resting body creep.
    if (rigidbody.pose != nativePose) {
        native->setCenterOfMassTransform(ToTransform(rigidbody.pose) * massFrame);
        MoveColliders(rigidbody.pose);
    }
    native->setLinearVelocity(ToBullet(rigidbody.linearVelocity));
    native->setAngularVelocity(ToBullet(rigidbody.angularVelocity));
}

void BodyProxy::Pull() {
    if (!native) return;
    // Undoing the mass frame turns Bullet's centre-of-mass transform back into the component's
    // pose.
    const btTransform pose = native->getWorldTransform() * massFrame.inverse();
    rigidbody.pose = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
    rigidbody.linearVelocity = FromBullet(native->getLinearVelocity());
    rigidbody.angularVelocity = FromBullet(native->getAngularVelocity());
    // This also records the pose as nativePose, so the next Push rewrites Bullet's transform only
    // if the component's pose was changed in between.
    MoveColliders(rigidbody.pose);
}

void BodyProxy::EndSimulation() {
    rigidbody.stepEndPose = rigidbody.pose;
    ShowSimulatedPose();
}

void BodyProxy::ShowSimulatedPose() {
    if (!rigidbody.IsKinematic()) rigidbody.Show(rigidbody.pose);
}

void BodyProxy::ShowInterpolatedPose() {
    // The blend runs between the start and end of the latest step, so the shown pose trails the
    // simulated one.
    if (!rigidbody.IsKinematic()) rigidbody.Show(PoseAt(Time::StepAlpha()));
}

btTransform BodyProxy::ToTransform(const Rigidbody::Pose& pose) {
    return ToBullet(pose.position, pose.rotation);
}

Rigidbody::Pose BodyProxy::PoseAt(float progress) const {
    const Rigidbody::Pose& from = rigidbody.stepStartPose;
    const Rigidbody::Pose& to = rigidbody.stepEndPose;
    return {Lerp(from.position, to.position, progress), Slerp(from.rotation, to.rotation, progress)};
}

void BodyProxy::MoveColliders(const Rigidbody::Pose& pose) {
    // Set first, because NativePose below reads it. Colliders that are not pieces follow as well.
    nativePose = pose;
    if (native) world.updateSingleAabb(native.get());
    for (ColliderProxy* collider : colliders) collider->Follow(NativePose());
}

}  // namespace vantrel
