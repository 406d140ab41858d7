#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/System.h"

namespace vantrel {

class BodyProxy;
class ColliderProxy;
class ConfigurableJoint;
class ContactTracker;
class JointProxy;
class WheelCollider;

/// The simulation, on Bullet. The physics components enrol here while they are enabled; the game asks its questions
/// through `Physics`. Outside play mode it answers queries and moves nothing.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// Throws unless an engine is running.
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Add(Rigidbody& body);
    void Add(WheelCollider& wheel);
    void Add(ConfigurableJoint& joint);
    void Remove(const Collider& collider);
    void Remove(const Rigidbody& body);
    void Remove(const WheelCollider& wheel);
    void Remove(const ConfigurableJoint& joint);
    /// Has it built anew before the next query or step.
    void Invalidate(const Collider& collider);
    void Invalidate(const Rigidbody& body);

    /// Builds what is new or invalid.
    void Refresh();
    void SyncTransforms();

    /// The colliders that may reach into a world box, in the order in which they were enabled.
    std::vector<const ColliderProxy*> CollidersNear(const Bounds& box);
    /// The nearest surface along a ray that a wheel of `body` can stand on.
    std::optional<RaycastHit> FindGround(const Ray& ray, float maxDistance, const Rigidbody& body);

    void BeginStep() override;
    void Simulate() override;
    void Interpolate() override;

    bool queriesHitTriggers = true;
    bool queriesHitBackfaces = false;

private:
    struct Bullet;

    BodyProxy* Find(const Handle<Rigidbody>& body) const;
    void InvalidateCollidersOf(const Rigidbody& body);
    /// Takes over outside moves and returns the bodies, each after those above it: the order to write transforms in.
    std::vector<BodyProxy*> FollowTransforms() const;
    void RunSubstep(float progress);

    std::unique_ptr<Bullet> bullet;
    std::unique_ptr<ContactTracker> contacts;
    // Keyed by instance number, so that every run visits them in the same order.
    std::map<int, std::unique_ptr<BodyProxy>> bodies;
    std::map<int, std::unique_ptr<ColliderProxy>> colliders;
    std::map<int, std::unique_ptr<JointProxy>> joints;
    std::vector<WheelCollider*> wheels;
    std::set<int> invalidColliders;
    bool needsRefresh = false;
    int nextSerial = 0;
};

}  // namespace vantrel
