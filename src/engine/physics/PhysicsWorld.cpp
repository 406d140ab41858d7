/*
 * Runs the simulation in fixed steps and keeps Bullet's world in line with the enrolled
 * components. Adding, removing or invalidating a component mostly just marks work, which Refresh
 * does before the next query or step. Simulate first takes over the transforms, then prepares
 * bodies, wheels and joints, runs the substeps, winds down in the opposite direction and sends the
 * contact notices last. Queries come in through CollidersNear, and PrepareContact is called back
 * by Bullet for new contacts.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/JointProxy.h"
#include "engine/physics/WheelCollider.h"

namespace vantrel {
namespace {

/// At 100 m/s a body then moves half a metre at a time, and no longer passes through the ground.
constexpr int kSubsteps = 4;
constexpr float kSubstepSeconds = Time::kFixedDelta / kSubsteps;

PhysicsWorld* current = nullptr;

/// A sphere touches where the normal points at its centre. Left anywhere else after the normal was turned, the contact
/// would have a lever, and turn the sphere's spin into a hop.
void CentreOnSphere(btManifoldPoint& contact, const btCollisionObjectWrapper& sphere,
                    const btCollisionObjectWrapper& other) {
    const btVector3& normal = contact.m_normalWorldOnB;
    const btScalar radius = static_cast<const btSphereShape*>(sphere.getCollisionShape())->getRadius();
    // The normal points from the other shape to the sphere, so the touching point lies one radius
    // against it. With radius 1, centre height 0.9, ground at 0 and an upward normal, it is at
    // -0.1, the distance is -0.1 and the ground's point is back at 0.
    contact.m_positionWorldOnA = sphere.getWorldTransform().getOrigin() - normal * radius;
    contact.m_distance1 = (contact.m_positionWorldOnA - contact.m_positionWorldOnB).dot(normal);
    contact.m_positionWorldOnB = contact.m_positionWorldOnA - normal * contact.m_distance1;
    // Bullet recomputes the world points from these local ones when it refreshes a contact, so
    // without them the change would be lost. They are relative to the whole objects, not to a
    // child shape.
    contact.m_localPointA = sphere.getCollisionObject()->getWorldTransform().invXform(contact.m_positionWorldOnA);
    contact.m_localPointB = other.getCollisionObject()->getWorldTransform().invXform(contact.m_positionWorldOnB);
}

/// Gives a new contact its colliders' materials, and keeps the seams between triangles from acting as kerbs.
bool PrepareContact(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int /*partA*/, int indexA,
                    const btCollisionObjectWrapper* b, int partB, int indexB) {
    const PhysicsMaterial& first = ColliderProxy::Of(*a->getCollisionObject(), indexA).collider.material;
    const PhysicsMaterial& second = ColliderProxy::Of(*b->getCollisionObject(), indexB).collider.material;
    // Frictions multiply, so 0.5 on 0.6 gives 0.3 and one smooth side is enough to slide; the
    // bouncier side decides the bounce.
    contact.m_combinedFriction = first.friction * second.friction;
    contact.m_combinedRestitution = std::max(first.bounciness, second.bounciness);

    // Worked on as a copy, so that the contact keeps its first normal when the adjusted one is not
    // finite.
    btManifoldPoint adjusted = contact;
    btAdjustInternalEdgeContacts(adjusted, b, a, partB, indexB);
    // A triangle without area has no normal to adjust to.
    if (IsFinite(FromBullet(adjusted.m_normalWorldOnB))) contact = adjusted;
    // Comes last because it needs the final normal.
    if (a->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) CentreOnSphere(contact, *a, *b);
    return true;
}

// The number of transforms above the body's own: 0 for a root, 1 for its child.
int DepthOf(const BodyProxy* body) {
    int depth = 0;
    for (Handle<Transform> link = body->rigidbody.transform().Parent(); link; link = link->Parent()) ++depth;
    return depth;
}

}  // namespace

// The world is built from pointers to the members before it, so it has to stay last: it is then
// created after them and destroyed before them.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>()), contacts(std::make_unique<ContactTracker>()) {
    // During a step Bullet then updates the bounding boxes of active objects only.
    bullet->world.setForceUpdateAllAabbs(false);
    // Overlaps of any depth are then undone by moving the bodies, not by speeding them up, which would be a bounce.
    bullet->world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // The hook is global to Bullet, not part of this world, and is called only for contacts in
    // which an object is flagged for custom material callbacks.
    gContactAddedCallback = &PrepareContact;
    current = this;
}

// The members go after this, in reverse order of declaration, so the proxies are destroyed while
// the Bullet world they refer to still exists.
PhysicsWorld::~PhysicsWorld() {
    current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    if (!current) throw std::logic_error("Physics is used while no engine is running.");
    return *current;
}

void PhysicsWorld::Add(Collider& collider) {
    // A collider that is enabled again gets a new serial and so moves to the end of the query
    // order.
    colliders[collider.InstanceId()] = std::make_unique<ColliderProxy>(bullet->world, collider, nextSerial++);
    Invalidate(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    bodies[body.InstanceId()] = std::make_unique<BodyProxy>(bullet->world, body);
    // The colliders have to be built again, now with this body to belong to.
    InvalidateCollidersOf(body);
}

void PhysicsWorld::Add(WheelCollider& wheel) {
    wheels.push_back(&wheel);
}

void PhysicsWorld::Add(ConfigurableJoint& joint) {
    joints[joint.InstanceId()] = std::make_unique<JointProxy>(bullet->world, joint);
}

void PhysicsWorld::Remove(const Collider& collider) {
    colliders.erase(collider.InstanceId());
    // Refresh looks up each marked number with `at`, which throws for one that is no longer
    // enrolled.
    invalidColliders.erase(collider.InstanceId());
    needsRefresh = true;
}

void PhysicsWorld::Remove(const Rigidbody& body) {
    bodies.erase(body.InstanceId());
    InvalidateCollidersOf(body);
}

void PhysicsWorld::Remove(const WheelCollider& wheel) {
    std::erase(wheels, &wheel);
}
void PhysicsWorld::Remove(const ConfigurableJoint& joint) {
    joints.erase(joint.InstanceId());
}

void PhysicsWorld::Invalidate(const Collider& collider) {
    if (colliders.contains(collider.InstanceId())) invalidColliders.insert(collider.InstanceId());
    needsRefresh = true;
}

void PhysicsWorld::Invalidate(const Rigidbody& body) {
    const auto found = bodies.find(body.InstanceId());
    if (found == bodies.end()) return;
    // The body is taken apart at once, but put together again only by the next Refresh, after its
    // colliders.
    found->second->Dismantle();
    InvalidateCollidersOf(body);
}

void PhysicsWorld::InvalidateCollidersOf(const Rigidbody& body) {
    for (const Handle<Collider>& collider : body.object().GetComponentsInChildren<Collider>()) Invalidate(*collider);
    needsRefresh = true;
}

void PhysicsWorld::Refresh() {
    // Flag and set are emptied before the work starts, so whatever is invalidated meanwhile waits
    // for the next Refresh and does not disturb the loop.
    if (!std::exchange(needsRefresh, false)) return;
    for (const int id : std::exchange(invalidColliders, {})) {
        ColliderProxy& proxy = *colliders.at(id);
        proxy.Build(Find(proxy.collider.AttachedRigidbody()));
    }
    for (const auto& [id, body] : bodies) body->Assemble();
}

// Bodies take over outside moves first, then colliders that cannot follow theirs are marked and
// rebuilt. The bodies are pushed last, after Refresh has assembled them, with the progress of a
// finished step.
void PhysicsWorld::SyncTransforms() {
    for (const auto& [id, body] : bodies) body->FollowTransform();
    for (const auto& [id, proxy] : colliders) {
        if (!proxy->Sync()) Invalidate(proxy->collider);
    }
    Refresh();
    for (const auto& [id, body] : bodies) body->Push(1);
}

std::vector<const ColliderProxy*> PhysicsWorld::CollidersNear(const Bounds& box) {
    struct Collector : btBroadphaseAabbCallback {
        std::vector<const ColliderProxy*> found;

        bool process(const btBroadphaseProxy* entry) override {
            const auto& object = *static_cast<const btCollisionObject*>(entry->m_clientObject);
            if (const BodyProxy* body = BodyProxy::Of(object)) {
                // Bullet knows a body as one object, so all its pieces are returned even when only
                // one is near the box.
                found.insert(found.end(), body->Pieces().begin(), body->Pieces().end());
            } else {
                found.push_back(&ColliderProxy::Of(object, 0));
            }
            return true;
        }
    };

    Refresh();
    Collector collector;
    bullet->broadphase.aabbTest(ToBullet(box.Min()), ToBullet(box.Max()), collector);
    // Bullet's tree yields its entries in no useful order; the serials make the result repeatable.
    std::ranges::sort(collector.found, {}, &ColliderProxy::serial);
    return std::move(collector.found);
}

void PhysicsWorld::BeginStep() {
    // Parents go first, because writing a parent's transform also moves its children.
    for (BodyProxy* body : FollowTransforms()) body->ShowSimulatedPose();
}

void PhysicsWorld::Simulate() {
    SyncTransforms();
    const std::vector<BodyProxy*> parentsFirst = FollowTransforms();
    for (BodyProxy* body : parentsFirst) body->BeginSimulation();
    for (WheelCollider* wheel : wheels) wheel->BeginStep();
    for (const auto& [id, proxy] : joints) {
        // Find gives null for a body that is not enrolled: without its own body the joint rests
        // for this step, without the other it holds on to the world.
        proxy->BeginSimulation(Find(proxy->joint.GetComponent<Rigidbody>()), Find(proxy->joint.connectedBody));
    }

    // With four substeps the progress runs 0.25, 0.5, 0.75, 1.
    for (int substep = 1; substep <= kSubsteps; ++substep) RunSubstep(static_cast<float>(substep) / kSubsteps);

    for (const auto& [id, proxy] : joints) proxy->EndSimulation();
    for (BodyProxy* body : parentsFirst) body->EndSimulation();
    // Sent when the loops above are done, so a listener may add or remove components without
    // upsetting them.
    contacts->SendNotices();
}

void PhysicsWorld::RunSubstep(float progress) {
    WheelCollider::Advance(wheels, kSubstepSeconds);
    for (const auto& [id, joint] : joints) joint->Drive(kSubstepSeconds);
    for (const auto& [id, body] : bodies) body->Push(progress);
    // With 0 as the substep limit, Bullet takes exactly one step of the given length and does not
    // split or save up time itself.
    bullet->world.stepSimulation(kSubstepSeconds, 0);
    for (const auto& [id, body] : bodies) body->Pull();
    // Contacts can come and go between substeps, so they are recorded after each one. The last is
    // told apart by its progress, which is exactly 1 because 4 / 4 has no rounding.
    contacts->Record(bullet->dispatcher, progress == 1);
}

void PhysicsWorld::Interpolate() {
    // Outside play there are no steps to blend between; edited transforms are passed to Bullet so
    // that queries find them.
    if (!Time::IsPlaying()) {
        SyncTransforms();
        return;
    }
    for (BodyProxy* body : FollowTransforms()) body->ShowInterpolatedPose();
}

BodyProxy* PhysicsWorld::Find(const Handle<Rigidbody>& body) const {
    const auto found = body ? bodies.find(body->InstanceId()) : bodies.end();
    return found == bodies.end() ? nullptr : found->second.get();
}

std::vector<BodyProxy*> PhysicsWorld::FollowTransforms() const {
    std::vector<BodyProxy*> ordered;
    for (const auto& [id, body] : bodies) {
        body->FollowTransform();
        ordered.push_back(body.get());
    }
    // Bodies of equal depth stay in the order of their instance numbers. The pointers hold only
    // until a body is removed.
    std::ranges::stable_sort(ordered, {}, DepthOf);
    return ordered;
}

}  // namespace vantrel
