/*
 * Answers ray and box queries by testing one collider at a time. CastAll gathers the colliders
 * near the path, hands each to a callback that filters it and runs CastRay or SweepBox, and sorts
 * the hits by distance. Rays are tested in the shape's own space, swept boxes in world space. A
 * ray against a box shape is solved by plain arithmetic; the other tests go to Bullet with a short
 * segment of the path, whose fractions are then turned back into distances.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CookedMesh.h"
#include "engine/physics/PhysicsWorld.h"

namespace vantrel {
namespace {

/// Stands in for an unlimited distance, m.
constexpr float kMaxQueryDistance = 1e6f;

/// The stretch of a ray that lies inside a box.
struct Span {
    float enter = -kInfinity;
    float leave = kInfinity;
    Vec3 enterNormal;
};

// Cuts the ray with the box's pair of planes on each axis and keeps the latest entry and the
// earliest exit. From 0 along +x, a box centred at 5 with extent 1 gives enter 4, leave 6 and a
// normal of -x.
std::optional<Span> Clip(const Ray& ray, float length, const Bounds& box) {
    Span span;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = box.center[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0) {
            // A ray parallel to these planes is either between them all along or never.
            if (std::abs(offset) > box.extents[axis]) return std::nullopt;
            continue;
        }
        const float enter = (offset - Sign(speed) * box.extents[axis]) / speed;
        span.leave = std::min(span.leave, (offset + Sign(speed) * box.extents[axis]) / speed);
        // On a tie the earlier axis keeps the normal, so a hit on an edge or corner still gets the
        // normal of a single face.
        if (enter <= span.enter) continue;
        span.enter = enter;
        span.enterNormal = kZero;
        span.enterNormal[axis] = -Sign(speed);
    }
    // Misses when the ray leaves on one axis before entering on another, enters beyond its length,
    // or has the box behind it. A start inside passes, with a negative `enter`.
    if (span.enter > std::min(span.leave, length) || span.leave < 0) return std::nullopt;
    return span;
}

/// The part of a query that passes close to a shape. Bullet answers in fractions of what it is given, so giving it no
/// more than this keeps a long query precise.
struct Segment {
    // The clearance gives even a flat shape some depth to clip against, and lets the segment begin
    // a little before the surface where the ray has room for it.
    static std::optional<Segment> Near(const Ray& ray, float length, const Bounds& box) {
        constexpr float kClearance = 0.1f;
        const std::optional<Span> span = Clip(ray, length, {box.center, box.extents + kClearance});
        if (!span) return std::nullopt;
        const float start = std::max(span->enter, 0.0f);
        const float end = std::min(span->leave, length);
        return Segment{start, end, ray.At(start), ray.At(end)};
    }

    // With a segment from 4 to 8, a fraction of 0.25 is a distance of 5 along the whole ray.
    float DistanceAt(float fraction) const { return Lerp(start, end, fraction); }

    float start;
    float end;
    Vec3 from;
    Vec3 to;
};

std::optional<RaycastHit> CastAtBox(const btBoxShape& box, const Ray& ray, float length) {
    const std::optional<Span> span = Clip(ray, length, {kZero, FromBullet(box.getHalfExtentsWithMargin())});
    // A negative entry means that the ray starts inside, which is no hit; a start exactly on the
    // face it enters by counts, at distance 0.
    if (!span || span->enter < 0) return std::nullopt;
    return RaycastHit{.normal = span->enterNormal, .distance = span->enter};
}

std::optional<RaycastHit> CastAtTriangles(const CollisionShape& shape, const Segment& segment, bool backfaces) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;

        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int index) override {
            normal = FromBullet(hitNormal);
            triangle = index;
            // Bullet takes the returned fraction as its new limit and reports only nearer
            // triangles after it, so the last one reported is the nearest.
            return fraction;
        }

        Vec3 normal;
        int triangle = -1;
    };

    // The cooked triangles are shared and unscaled, so the segment is brought to them instead.
    // Both ends are divided alike, which leaves the hit fraction valid for the unscaled and the
    // scaled segment.
    const Vec3 scale = FromBullet(shape.native->getLocalScaling());
    const Vec3 from = segment.from / scale;
    const Vec3 to = segment.to / scale;
    // With backfaces, the flag keeps the front normal even when the triangle is struck from
    // behind; without them, such triangles are dropped.
    Nearest nearest(ToBullet(from), ToBullet(to),
                    backfaces ? Nearest::kF_KeepUnflippedNormal : Nearest::kF_FilterBackfaces);
    shape.triangles->Shape().performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (nearest.triangle < 0) return std::nullopt;
    // Normals are divided by the scale where points are multiplied. At scale (2, 1, 1) a slope's
    // normal along (1, 1, 0) becomes (0.5, 1, 0) before normalizing, as the stretched slope is
    // flatter. The texture lookup takes the point in mesh space, hence the unscaled ends.
    return RaycastHit{
        .normal = glm::normalize(nearest.normal / scale),
        .distance = segment.DistanceAt(nearest.m_hitFraction),
        .triangleIndex = nearest.triangle,
        .textureCoord = shape.triangles->TextureCoord(nearest.triangle, Lerp(from, to, nearest.m_hitFraction))};
}

std::optional<RaycastHit> CastAtConvex(const btCollisionShape& shape, const Segment& segment) {
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback nearest(ToBullet(segment.from), ToBullet(segment.to));
    nearest.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(ToBullet(segment.from, kIdentity), ToBullet(segment.to, kIdentity), &object, &shape,
                                    btTransform::getIdentity(), nearest);
    // A fraction of 0 means that the segment starts in the shape, which does not count as a hit.
    if (!nearest.hasHit() || nearest.m_closestHitFraction <= 0) return std::nullopt;
    return RaycastHit{.normal = FromBullet(nearest.m_hitNormalWorld),
                      .distance = segment.DistanceAt(nearest.m_closestHitFraction)};
}

/// Finds all of a hit but its point and collider, in the shape's own space.
std::optional<RaycastHit> CastAtShape(const CollisionShape& shape, const Ray& ray, float length, bool backfaces) {
    if (shape.native->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return CastAtBox(static_cast<const btBoxShape&>(*shape.native), ray, length);
    }
    const std::optional<Segment> segment = Segment::Near(ray, length, shape.LocalBounds());
    if (!segment) return std::nullopt;
    return shape.triangles ? CastAtTriangles(shape, *segment, backfaces) : CastAtConvex(*shape.native, *segment);
}

std::optional<RaycastHit> CastRay(const ColliderProxy& target, const Ray& ray, float length, bool backfaces) {
    const btTransform pose = target.WorldTransform();
    // The direction is only rotated, not moved; multiplying from the left applies the inverse
    // rotation. The pose carries no scale, so a distance found in local space also holds along the
    // world ray.
    const Ray local{FromBullet(pose.invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * pose.getBasis())};
    std::optional<RaycastHit> hit = CastAtShape(target.Shape(), local, length, backfaces);
    if (hit) {
        hit->point = ray.At(hit->distance);
        hit->normal = FromBullet(pose.getBasis() * ToBullet(hit->normal));
        hit->collider = &target.collider;
    }
    return hit;
}

std::optional<RaycastHit> SweepBox(const ColliderProxy& target, const Vec3& extents, const Ray& path, float length) {
    struct Nearest : btCollisionWorld::ClosestConvexResultCallback {
        using ClosestConvexResultCallback::ClosestConvexResultCallback;

        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
            // Bullet fills this in for triangles only; for a convex shape the index stays -1.
            if (result.m_localShapeInfo) triangle = result.m_localShapeInfo->m_triangleIndex;
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
        }

        int triangle = -1;
    };

    const btTransform pose = target.WorldTransform();
    Bounds reach =
        target.Shape().LocalBounds().Transformed(TRS(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())));
    // Growing the target by the moving box's extents turns the sweep into a ray from the box's
    // centre, so the same clipping serves for both.
    reach.extents += extents;
    const std::optional<Segment> segment = Segment::Near(path, length, reach);
    if (!segment) return std::nullopt;

    const btBoxShape box(ToBullet(extents));
    btCollisionObject object;
    Nearest nearest(ToBullet(segment->from), ToBullet(segment->to));
    // Both ends have the identity rotation, so the box stays aligned to the world's axes on its
    // way.
    btCollisionWorld::objectQuerySingle(&box, ToBullet(segment->from, kIdentity), ToBullet(segment->to, kIdentity),
                                        &object, target.Shape().native.get(), pose, nearest, 0);
    if (!nearest.hasHit()) return std::nullopt;
    return RaycastHit{.point = FromBullet(nearest.m_hitPointWorld),
                      .normal = FromBullet(nearest.m_hitNormalWorld),
                      .distance = segment->DistanceAt(nearest.m_closestHitFraction),
                      .triangleIndex = nearest.triangle,
                      .collider = &target.collider};
}

/// Calls `cast` for every collider that a box of `extents` may meet along the path; returns the hits, nearest first.
template <class Cast>
std::vector<RaycastHit> CastAll(Ray path, float maxDistance, const Vec3& extents, Cast cast) {
    // With a unit direction, distances along the path are metres. The cap on the length turns the
    // default infinite distance into a finite end point, which the bounds below need.
    path.direction = Normalized(path.direction);
    const float length = std::min(maxDistance, kMaxQueryDistance);
    if (path.direction == kZero || !IsFinite(path.At(length)) || length <= 0) return {};

    const Vec3 end = path.At(length);
    // The centre and extents of so long a box are coarse.
    const Vec3 margin = extents + (length * 1e-6f + 1e-3f);
    const Bounds swept = Bounds::MinMax(glm::min(path.origin, end) - margin, glm::max(path.origin, end) + margin);
    std::vector<RaycastHit> hits;
    for (const ColliderProxy* target : PhysicsWorld::Current().CollidersNear(swept)) {
        if (const std::optional<RaycastHit> hit = cast(*target, path, length)) hits.push_back(*hit);
    }
    // Hits at equal distance stay in the order in which their colliders were enabled, so results
    // are repeatable.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

// The collider's layer must be in the mask, and a trigger must also be wanted, by the query itself
// or, under `Default`, by the world's setting.
bool Admits(const Collider& collider, LayerMask mask, QueryTriggers triggers) {
    const bool hitTriggers =
        triggers == QueryTriggers::Default ? Physics::QueriesHitTriggers() : triggers == QueryTriggers::Collide;
    return (mask & MaskOf(collider.object().Layer())) != 0 && (hitTriggers || !collider.IsTrigger());
}

std::optional<RaycastHit> FirstOf(const std::vector<RaycastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

// Passes over the body's own colliders, pieces of other bodies and triggers. Triangles count from
// the front only, whatever the backface setting says.
std::optional<RaycastHit> PhysicsWorld::FindGround(const Ray& ray, float maxDistance, const Rigidbody& body) {
    return FirstOf(CastAll(ray, maxDistance, kZero, [&](const ColliderProxy& target, const Ray& path, float length) {
        const bool ownPart = target.Body() && &target.Body()->rigidbody == &body;
        const bool isGround = !ownPart && !target.IsPieceOfBody() && !target.collider.IsTrigger();
        return isGround ? CastRay(target, path, length, false) : std::nullopt;
    }));
}

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    // Costs as much as RaycastAll, since the candidates are all tested before the nearest is
    // taken.
    return FirstOf(RaycastAll(ray, maxDistance, mask, triggers));
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return CastAll(ray, maxDistance, kZero, [&](const ColliderProxy& target, const Ray& path, float length) {
        return Admits(target.collider, mask, triggers) ? CastRay(target, path, length, QueriesHitBackfaces())
                                                       : std::nullopt;
    });
}

std::vector<RaycastHit> BoxCastAll(const Bounds& box, const Vec3& direction, float maxDistance, LayerMask mask,
                                   QueryTriggers triggers) {
    // Negative extents would shrink the search bounds and the target's reach instead of growing
    // them.
    const Vec3 extents = glm::abs(box.extents);
    return CastAll(
        {box.center, direction}, maxDistance, extents, [&](const ColliderProxy& target, const Ray& path, float length) {
            return Admits(target.collider, mask, triggers) ? SweepBox(target, extents, path, length) : std::nullopt;
        });
}

// The settings live in the current world: a new world starts with the defaults, and without one
// these functions throw.
bool QueriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers;
}
void SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Current().queriesHitTriggers = hit;
}
bool QueriesHitBackfaces() {
    return PhysicsWorld::Current().queriesHitBackfaces;
}
void SetQueriesHitBackfaces(bool hit) {
    PhysicsWorld::Current().queriesHitBackfaces = hit;
}
// A query by itself rebuilds only what was invalidated, so after moving a transform, call this
// first if the query must see the new place.
void SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

}  // namespace Physics
}  // namespace vantrel
