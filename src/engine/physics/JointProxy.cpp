/*
 * Ties a body to another body, or to the world, for one physics step at a time. BeginSimulation
 * settles where the joint's frame sits in the connected body and lends the world a constraint for
 * the locked axes, Drive adds impulses along the frame's axes, and EndSimulation takes the
 * constraint back. The frame outlives the step; the constraint and the body pointers do not.
 */
#include "engine/physics/JointProxy.h"

#include <array>

#include "engine/physics/BulletMath.h"

namespace vantrel {
namespace {

/// The spring is solved for the end of the substep, so it is stable at any stiffness.
float DriveImpulse(const JointDrive& drive, float distance, float speedLack, float speed, float inverseMass,
                   float seconds) {
    // An acceleration drive is multiplied by the effective mass, its force limit included, so
    // light and heavy bodies respond alike.
    const float unit = drive.useAcceleration ? 1 / inverseMass : 1;
    const float spring = drive.positionSpring * unit;
    const float damper = drive.positionDamper * unit;
    // Solves for the force with the speed it will itself have caused. With spring 100, no damper,
    // inverse mass 1, distance 1, at rest and 0.1 s, it is 100 / (1 + 100 * 0.1 * 0.1) = 50, an
    // impulse of 5.
    const float force = (spring * (distance - speed * seconds) + damper * speedLack) /
                        (1 + (damper + spring * seconds) * seconds * inverseMass);
    return Clamp(force, -drive.maximumForce * unit, drive.maximumForce * unit) * seconds;
}

}  // namespace

void JointProxy::BeginSimulation(BodyProxy* own, BodyProxy* connected) {
    body = own && own->Native() ? own : nullptr;
    other = connected;
    if (!body) return;
    const Handle<Rigidbody> owner = other ? &other->rigidbody : nullptr;
    // Measured once per connected body and then kept, so that later steps pull back to the first
    // pose instead of accepting any drift as the new rest.
    if (!frameInOther || frameOwner.Id() != owner.Id()) {
        frameInOther = ConnectedPose().inverseTimes(OwnFrame());
        frameOwner = owner;
    }
    CreateLocks();
}

void JointProxy::Drive(float seconds) const {
    if (!body) return;
    Rigidbody& driven = body->rigidbody;
    const btTransform frame = ConnectedPose() * *frameInOther;
    const btVector3 anchor = OwnFrame().getOrigin();
    const Vec3 point = FromBullet(anchor);
    const Vec3 distance = joint.targetPosition - FromBullet(frame.invXform(anchor));
    const std::array drives{joint.xDrive, joint.yDrive, joint.zDrive};

    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = FromBullet(frame.getBasis().getColumn(i));
        float speed = dot(driven.PointVelocity(point), axis);
        float inverseMass = driven.InverseMassAt(point, axis);
        // The impulse moves both bodies, so the speed is relative and the inverse masses add up.
        if (other) {
            speed -= dot(other->rigidbody.PointVelocity(point), axis);
            inverseMass += other->rigidbody.InverseMassAt(point, axis);
        }
        const Vec3 impulse =
            axis * DriveImpulse(drives[i], distance[i], joint.targetVelocity[i] - speed, speed, inverseMass, seconds);
        driven.AddImpulseAt(impulse, point);
        if (other) other->rigidbody.AddImpulseAt(-impulse, point);
    }
}

void JointProxy::EndSimulation() {
    // The world holds only a plain pointer, so the constraint must leave it before being
    // destroyed.
    if (locks) world.removeConstraint(locks.get());
    locks.reset();
    body = other = nullptr;
}

btTransform JointProxy::OwnFrame() const {
    return ToBullet(body->rigidbody.Position(), body->rigidbody.Rotation()) * ToBullet(joint.anchor, kIdentity);
}

btTransform JointProxy::ConnectedPose() const {
    return other ? ToBullet(other->rigidbody.Position(), other->rigidbody.Rotation()) : btTransform::getIdentity();
}

void JointProxy::CreateLocks() {
    btRigidBody& own = *body->Native();
    btRigidBody& base = other && other->Native() ? *other->Native() : btTypedConstraint::getFixedBody();
    // Bullet wants each frame relative to its own body's transform, so both are converted from
    // world space.
    locks = std::make_unique<btGeneric6DofSpring2Constraint>(
        base, own, base.getWorldTransform().inverseTimes(ConnectedPose() * *frameInOther),
        own.getWorldTransform().inverseTimes(OwnFrame()));
    const std::array motions{joint.xMotion,       joint.yMotion,       joint.zMotion,
                             joint.angularMotion, joint.angularMotion, joint.angularMotion};
    // To Bullet, a lower limit above the upper one means a free axis.
    for (int i = 0; i < 6; ++i) locks->setLimit(i, motions[i] == JointMotion::Free ? 1 : 0, 0);
    world.addConstraint(locks.get());
}

}  // namespace vantrel
