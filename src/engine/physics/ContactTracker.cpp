/*
 * Turns the contact points of Bullet into enter, stay and exit notices. `Record` runs after a
 * substep and files each contact under its pair of colliders, where `touching` and the points
 * build up over the step. `SendNotices` then compares `touching` with `entered`, the state from
 * the step before, and forgets pairs that have ended. All notices are complete before the first
 * listener runs, so listeners cannot disturb the bookkeeping. Points are kept in the axes of the
 * pair's carrier and placed in the world only when a notice is made.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"

namespace vantrel {
namespace {

/// Contacts that lie closer together on the body are one, m.
constexpr float kMergeDistance = 0.25f;
constexpr size_t kMaxPoints = 8;

bool IsSimulated(const ColliderProxy& collider) {
    return collider.Body() && collider.Body()->Native();
}

Handle<Rigidbody> BodyOf(const ColliderProxy& collider) {
    return collider.Body() ? &collider.Body()->rigidbody : nullptr;
}

}  // namespace

void ContactTracker::Record(btDispatcher& dispatcher, bool isLastSubstep) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold.getContactPoint(j);
            Record(ColliderProxy::Of(*manifold.getBody0(), contact.m_index0),
                   ColliderProxy::Of(*manifold.getBody1(), contact.m_index1), contact, isLastSubstep);
        }
    }
}

void ContactTracker::Record(ColliderProxy& a, ColliderProxy& b, const btManifoldPoint& contact, bool isLastSubstep) {
    // Also leaves out two colliders without a body, as both pointers are null.
    if (a.Body() == b.Body()) return;
    const bool isTrigger = a.collider.IsTrigger() || b.collider.IsTrigger();
    const float reach = isTrigger ? 0 : a.collider.contactOffset + b.collider.contactOffset;
    const bool pushed = contact.getAppliedImpulse() > 0;
    // An impulse proves a touch even if the gap has opened again. Without one, two offsets of 0.01
    // let a gap of up to 0.02 count, while a trigger needs a distance of 0 or less.
    if (!pushed && contact.getDistance() > reach) return;

    // Bullet may name the two sides in either order; sorting by serial leads both to the same
    // entry.
    const bool inOrder = a.serial < b.serial;
    const ColliderProxy& first = inOrder ? a : b;
    const ColliderProxy& second = inOrder ? b : a;
    Pair& pair = pairs[{first.serial, second.serial}];
    pair.first = &first.collider;
    pair.second = &second.collider;
    pair.firstBody = BodyOf(first);
    pair.secondBody = BodyOf(second);
    pair.isTrigger = isTrigger;
    // Set when a new collision gets its first push in the last substep, with most of its impulse
    // perhaps still to come. It must be worked out before `touching` is updated below, since it
    // asks whether anything touched earlier.
    pair.heldBack |= pushed && isLastSubstep && !pair.touching && !pair.entered;
    // A collision that began without an impulse would be a silent crash.
    pair.touching |= isTrigger || pushed || pair.entered;
    if (isTrigger) return;

    // If both bodies are simulated, the first in order carries, so points from different substeps
    // share the same axes and can be merged.
    const bool aCarries = IsSimulated(a) && (inOrder || !IsSimulated(b));
    pair.carrier = BodyOf(aCarries ? a : b);
    const Vec3 fromCenter = FromBullet(aCarries ? contact.m_localPointA : contact.m_localPointB);
    // Bullet's normal points from B towards A, so it is turned round when B is the first collider.
    const Vec3 normal = FromBullet(inOrder ? contact.m_normalWorldOnB : -contact.m_normalWorldOnB);
    // Bullet's local points start at the centre of mass and lie along the inertia axes; this
    // brings them into the axes of the `Rigidbody`.
    Merge(pair.points, {pair.carrier->CenterOfMass() + pair.carrier->InertiaTensorRotation() * fromCenter, normal,
                        normal * contact.getAppliedImpulse(), contact.getDistance()});
}

void ContactTracker::Merge(std::vector<Point>& points, const Point& point) {
    const auto distance = [&](const Point& other) { return Distance(other.onCarrier, point.onCarrier); };
    const auto nearest = std::ranges::min_element(points, {}, distance);
    // Once the list is full, a point that is far from all the others is merged into the nearest
    // one as well.
    if (nearest == points.end() || (distance(*nearest) > kMergeDistance && points.size() < kMaxPoints)) {
        points.push_back(point);
        return;
    }
    const Vec3 impulse = nearest->impulse + point.impulse;
    // The stronger of the two gives the position, normal and separation, while the impulses add
    // up. Impulses of 3 and then 5 in one direction leave the second point with 8. The sum is
    // taken beforehand because the assignment overwrites it.
    if (LengthSquared(point.impulse) >= LengthSquared(nearest->impulse)) *nearest = point;
    nearest->impulse = impulse;
}

void ContactTracker::Conclude(Pair& pair, std::vector<Notice>& notices) {
    // Leaves `touching` and the points for the next step, which then reports an enter with both
    // steps' impulses. Since `touching` stays set, the pair cannot be held back twice in a row.
    if (std::exchange(pair.heldBack, false)) return;
    // Without its carrier a point can no longer be placed in the world. Trigger pairs have
    // neither.
    if (!pair.carrier) pair.points.clear();
    if (pair.touching || pair.entered) {
        const Phase phase = !pair.touching ? Phase::Exit : pair.entered ? Phase::Stay : Phase::Enter;
        std::ranges::stable_sort(pair.points, std::greater{}, [](const Point& p) { return LengthSquared(p.impulse); });
        notices.push_back(NoticeOf(pair, phase, true));
        notices.push_back(NoticeOf(pair, phase, false));
    }
    // This step's state becomes the one that the next step is compared with.
    pair.entered = std::exchange(pair.touching, false);
    pair.points.clear();
}

void ContactTracker::SendNotices() {
    std::vector<Notice> notices;
    for (auto& [serials, pair] : pairs) Conclude(pair, notices);
    // A pair that is held back has not entered but is still touching, and so survives.
    std::erase_if(pairs, [](const auto& entry) { return !entry.second.entered && !entry.second.touching; });

    // Exits go out first, then enters, then stays, as the enum orders them; within a phase the
    // order of the pairs is kept.
    std::ranges::stable_sort(notices, {}, &Notice::phase);
    for (const Notice& notice : notices) {
        if (notice.collider) Deliver(notice, notice.collider->object());
        // The body's object hears of it too, unless it is the collider's own object, which would
        // be told twice.
        if (notice.body && !(notice.collider && &notice.collider->object() == &notice.body->object())) {
            Deliver(notice, notice.body->object());
        }
    }
}

ContactTracker::Notice ContactTracker::NoticeOf(const Pair& pair, Phase phase, bool toFirst) {
    Notice notice{phase, pair.isTrigger, toFirst ? pair.first : pair.second,
                  toFirst ? pair.firstBody : pair.secondBody};
    Collision& collision = notice.collision;
    collision.collider = toFirst ? pair.second : pair.first;
    const float sign = toFirst ? 1 : -1;
    for (const Point& point : pair.points) {
        collision.contacts.push_back({pair.carrier->Position() + pair.carrier->Rotation() * point.onCarrier,
                                      point.normal * sign, point.impulse * sign, point.separation, notice.collider,
                                      collision.collider});
        collision.impulse += point.impulse * sign;
    }
    return notice;
}

void ContactTracker::Deliver(const Notice& notice, const SceneObject& receiver) {
    // Iterates over a copy, since a listener may add or remove components. For the same reason
    // each one's state is checked just before its call.
    for (const Handle<Component>& component : std::vector(receiver.Components())) {
        auto* listener = dynamic_cast<PhysicsListener*>(component.Get());
        if (listener && component->IsActiveAndEnabled()) Log::Guarded(*component, [&] { Tell(*listener, notice); });
    }
}

void ContactTracker::Tell(PhysicsListener& listener, const Notice& notice) {
    Collider* other = notice.collision.collider.Get();
    if (notice.isTrigger) {
        // The trigger callbacks take a reference and are skipped once the other collider is gone.
        // The end of a collision is reported even then.
        if (!other) return;
        if (notice.phase == Phase::Enter) listener.OnTriggerEnter(*other);
        if (notice.phase == Phase::Stay) listener.OnTriggerStay(*other);
        if (notice.phase == Phase::Exit) listener.OnTriggerExit(*other);
    } else {
        if (notice.phase == Phase::Enter && other) listener.OnCollisionEnter(notice.collision);
        if (notice.phase == Phase::Stay && other) listener.OnCollisionStay(notice.collision);
        if (notice.phase == Phase::Exit) listener.OnCollisionExit(notice.collision);
    }
}

}  // namespace vantrel
