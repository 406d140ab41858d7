/// What the simulation tells components about contacts and triggers.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace vantrel {

class Collider;

/// One place where two colliders touched during a step, as `thisCollider` met it. World space.
struct ContactPoint {
    Vec3 point;            ///< carried along with the moving body to the end of the step
    Vec3 normal;           ///< from the other collider towards this one
    Vec3 impulse;          ///< along the normal, summed over the step, N s
    float separation = 0;  ///< m, negative when they overlap
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

struct Collision {
    Handle<Collider> collider;           ///< the other one; when a collision ends, it may have been destroyed
    Vec3 impulse;                        ///< the sum over the contacts, N s
    std::vector<ContactPoint> contacts;  ///< strongest first; none when a collision ends
};

/// A component that also derives from this hears, after each physics step, about the colliders on its object and
/// about those of a `Rigidbody` on its object. It must be active and enabled.
///
/// A step brings one notice for each pair of colliders, exits before the others. A collision begins with its first
/// impulse, or a step later when that came at the very end of a step. Switching a collider off ends its collisions and
/// overlaps; no exit names a trigger partner that has been destroyed.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// Both the trigger and what overlaps it are told, each of the other.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace vantrel
