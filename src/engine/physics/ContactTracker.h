#pragma once

#include <map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsListener.h"

namespace vantrel {

/// Gathers Bullet's contacts over the substeps of a step, and turns the changes from one step to the next into the
/// notices of `PhysicsListener`.
class ContactTracker {
public:
    /// Takes in the contacts of the substep that has just run.
    void Record(btDispatcher& dispatcher, bool isLastSubstep);
    /// Ends the step. The listeners may change the world as they like.
    void SendNotices();

private:
    /// Seen from the first collider of its pair.
    struct Point {
        Vec3 onCarrier;  ///< in the axes of the pair's `carrier`
        Vec3 normal;
        Vec3 impulse;
        float separation = 0;
    };

    struct Pair {
        Handle<Collider> first;
        Handle<Collider> second;
        Handle<Rigidbody> firstBody;
        Handle<Rigidbody> secondBody;
        Handle<Rigidbody> carrier;  ///< the simulated one of the two bodies
        bool isTrigger = false;
        bool entered = false;
        bool touching = false;  ///< in this step
        bool heldBack = false;  ///< the crash has only begun, and is reported with the next step's share of it
        std::vector<Point> points;
    };

    enum class Phase { Exit, Enter, Stay };

    /// What one side of a pair is told.
    struct Notice {
        Phase phase;
        bool isTrigger;
        Handle<Collider> collider;
        Handle<Rigidbody> body;
        Collision collision;
    };

    void Record(ColliderProxy& a, ColliderProxy& b, const btManifoldPoint& contact, bool isLastSubstep);
    static void Conclude(Pair& pair, std::vector<Notice>& notices);
    static void Merge(std::vector<Point>& points, const Point& point);
    static Notice NoticeOf(const Pair& pair, Phase phase, bool toFirst);
    static void Deliver(const Notice& notice, const SceneObject& receiver);
    static void Tell(PhysicsListener& listener, const Notice& notice);

    std::map<std::pair<int, int>, Pair> pairs;  ///< by the proxies' serials, the lower first
};

}  // namespace vantrel
