/*
 * Turns the settings of colliders into Bullet shapes and world boxes. While enabled, a collider is
 * entered in the current physics world, and a setter that changes a value has its shape there
 * invalidated. `BuildShape` works a world scale into the measures and returns the centre apart, as
 * an offset in the object's axes, so each shape lies about its own origin. `WorldBounds` goes by
 * the transform and the settings alone, so it needs no built shape.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/gfx/Mesh.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/CookedMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace vantrel {
namespace {

constexpr float kMinExtent = 1e-4f;  ///< m; the solver divides by a shape's size
/// Hulls are rounded by this much, m. Contacts within the rounding are far cheaper to find than deeper ones.
constexpr float kHullRounding = 0.04f;

/// The corners are drawn in by the rounding, so that the hull keeps its size.
CollisionShape HullShape(std::vector<Vec3> corners, const Vec3& scale) {
    for (Vec3& corner : corners) corner *= scale;
    const Bounds bounds = Bounds::Around(corners);
    const Vec3 extents = glm::max(bounds.extents, kMinExtent);
    // Never more than a quarter of the thinnest half extent, or the drawn-in corners would
    // collapse. Half extents of 1, 0.08 and 1 give min(0.04, 0.25, 0.02, 0.25) = 0.02.
    const float rounding = std::min({kHullRounding, extents.x / 4, extents.y / 4, extents.z / 4});

    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& corner : corners) {
        // With a half extent of 1 and a rounding of 0.04, a corner 1 from the centre moves to
        // 0.96, and the margin makes up the rest. The `false` puts off the box until all the
        // points are in.
        hull->addPoint(ToBullet((corner - bounds.center) * (extents - rounding) / extents), false);
    }
    hull->setMargin(rounding);
    // Has to follow the points and the margin, since the cached box is made from both.
    hull->recalcLocalAabb();
    return {.native = std::move(hull), .offset = bounds.center};
}

}  // namespace

Handle<Rigidbody> Collider::AttachedRigidbody() const {
    return Rigidbody::Carrying(object());
}

void Collider::NotifyReshaped() {
    if (HasWoken()) PhysicsWorld::Current().Invalidate(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}
void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds::CenterSize(Center(), glm::abs(size)).Transformed(transform().LocalToWorld());
}

CollisionShape BoxCollider::BuildShape(const Vec3& scale) const {
    // Bullet takes half extents, which must be positive even under a mirroring scale: a size of 2
    // at a scale of -3 gives 3.
    const Vec3 extents = glm::max(glm::abs(size * scale) / 2.0f, kMinExtent);
    return {.native = std::make_unique<btBoxShape>(ToBullet(extents)), .offset = Center() * scale};
}

Bounds SphereCollider::WorldBounds() const {
    return {transform().TransformPoint(Center()), Vec3(ScaledRadius(transform().LossyScale()))};
}

CollisionShape SphereCollider::BuildShape(const Vec3& scale) const {
    return {.native = std::make_unique<btSphereShape>(ScaledRadius(scale)), .offset = Center() * scale};
}

float SphereCollider::ScaledRadius(const Vec3& scale) const {
    const Vec3 radii = glm::abs(scale * radius);
    // A radius of 0.5 under a scale of (1, 2, -3) gives 1.5.
    return std::max({radii.x, radii.y, radii.z, kMinExtent});
}

Bounds CapsuleCollider::WorldBounds() const {
    const Vec3 scale = transform().LossyScale();
    // The capsule is two spheres and what lies between them, so its reach along a world axis is
    // that of the half axis plus the radius. Upright, with radius 0.5 and height 2, that is (0.5,
    // 1, 0.5).
    return {transform().TransformPoint(Center()),
            glm::abs(transform().TransformDirection(ScaledHalfAxis(scale))) + ScaledRadius(scale)};
}

CollisionShape CapsuleCollider::BuildShape(const Vec3& scale) const {
    const float scaledRadius = ScaledRadius(scale);
    // Bullet measures between the centres of the caps, not from tip to tip: a height of 2 with a
    // radius of 0.5 gives 1.
    const float length = 2 * Length(ScaledHalfAxis(scale));
    CollisionShape shape{.offset = Center() * scale};
    if (direction == Axis::X) shape.native = std::make_unique<btCapsuleShapeX>(scaledRadius, length);
    if (direction == Axis::Y) shape.native = std::make_unique<btCapsuleShape>(scaledRadius, length);
    if (direction == Axis::Z) shape.native = std::make_unique<btCapsuleShapeZ>(scaledRadius, length);
    return shape;
}

float CapsuleCollider::ScaledRadius(const Vec3& scale) const {
    const int axis = static_cast<int>(direction);
    const Vec3 radii = glm::abs(scale * radius);
    // The scale along the axis has no say. For Y, index 1, the two others are 2 and 0.
    return std::max({radii[(axis + 1) % 3], radii[(axis + 2) % 3], kMinExtent});
}

Vec3 CapsuleCollider::ScaledHalfAxis(const Vec3& scale) const {
    const int axis = static_cast<int>(direction);
    Vec3 halfAxis;
    // A height below the diameter leaves 0, which makes the capsule a sphere.
    halfAxis[axis] = std::max(std::abs(height * scale[axis]) / 2 - ScaledRadius(scale), 0.0f);
    return halfAxis;
}

Bounds MeshCollider::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(transform().LocalToWorld());
}

CollisionShape MeshCollider::BuildShape(const Vec3& scale) const {
    if (!mesh) return {};
    const Handle<Rigidbody> body = AttachedRigidbody();
    if (convex || IsTrigger() || (body && !body->IsKinematic())) {
        const std::shared_ptr<CookedHull> hull = CookedHull::Of(*mesh);
        return hull ? HullShape(hull->corners, scale) : CollisionShape{};
    }
    CollisionShape shape{.triangles = CookedTriangles::Of(*mesh)};
    // One zero in the scale flattens the triangles, and Bullet divides by the scale, so no native
    // shape is made then.
    if (shape.triangles && scale.x * scale.y * scale.z != 0) {
        shape.native = std::make_unique<btScaledBvhTriangleMeshShape>(&shape.triangles->Shape(), ToBullet(scale));
    }
    return shape;
}

// An edit to the mesh does not pass through `Reshape`; `ColliderProxy::Sync` finds it by comparing
// this number.
uint32_t MeshCollider::SourceRevision() const {
    return mesh ? mesh->Version() : 0;
}

}  // namespace vantrel
