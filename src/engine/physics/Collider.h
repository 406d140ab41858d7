/// Colliders: the shapes that bodies bump into, that triggers watch and that queries hit.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Mesh;
class Rigidbody;
struct CollisionShape;

/// How a surface behaves in a contact. Two surfaces meet with the product of their frictions and the larger of their
/// bouncinesses.
struct PhysicsMaterial {
    float friction = 1;
    float bounciness = 0;  ///< the fraction of the closing speed that is given back

    bool operator==(const PhysicsMaterial&) const = default;
};

/// A shape in its object's local space, on its object's layer. It is part of the nearest `Rigidbody` on its object or
/// above it, and static without one.
///
/// Queries see a new or reshaped collider at once, and a moved one after the next physics step or
/// `Physics::SyncTransforms`.
class Collider : public EngineComponent {
public:
    PhysicsMaterial material;
    float contactOffset = 0.01f;  ///< m; a contact lasts until the gap exceeds the sum of both colliders' offsets

    /// A trigger stops nothing; it reports what overlaps it, provided that one of the two belongs to a `Rigidbody`.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger) { Reshape(trigger, isTrigger); }

    Handle<Rigidbody> AttachedRigidbody() const;
    /// The world box around the shape where its transform is now, whether the collider is enabled or not.
    virtual Bounds WorldBounds() const = 0;

protected:
    template <class T>
    void Reshape(T& member, const T& value) {
        if (std::exchange(member, value) != value) NotifyReshaped();
    }

private:
    friend class ColliderProxy;

    /// The shape at a world scale, in the object's axes.
    virtual CollisionShape BuildShape(const Vec3& scale) const = 0;
    /// Changes when the shape does for a reason that the collider is not told of.
    virtual uint32_t SourceRevision() const { return 0; }

    void NotifyReshaped();
    void OnEnable() final;
    void OnDisable() final;

    bool trigger = false;
};

/// A shape given by a few measures about a centre.
class PrimitiveCollider : public Collider {
public:
    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& newCenter) { Reshape(center, newCenter); }

private:
    Vec3 center;
};

class BoxCollider : public PrimitiveCollider {
public:
    const Vec3& Size() const { return size; }
    void SetSize(const Vec3& newSize) { Reshape(size, newSize); }

    Bounds WorldBounds() const override;

private:
    CollisionShape BuildShape(const Vec3& scale) const override;

    Vec3 size = kOne;
};

/// Stays round under an uneven scale, of which it takes the largest.
class SphereCollider : public PrimitiveCollider {
public:
    float Radius() const { return radius; }
    void SetRadius(float newRadius) { Reshape(radius, newRadius); }

    Bounds WorldBounds() const override;

private:
    CollisionShape BuildShape(const Vec3& scale) const override;
    float ScaledRadius(const Vec3& scale) const;

    float radius = 0.5f;
};

/// Stays round under an uneven scale, taking the larger of the two across its axis.
class CapsuleCollider : public PrimitiveCollider {
public:
    enum class Axis { X, Y, Z };

    float Radius() const { return radius; }
    void SetRadius(float newRadius) { Reshape(radius, newRadius); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float newHeight) { Reshape(height, newHeight); }
    Axis Direction() const { return direction; }
    void SetDirection(Axis newDirection) { Reshape(direction, newDirection); }

    Bounds WorldBounds() const override;

private:
    CollisionShape BuildShape(const Vec3& scale) const override;
    float ScaledRadius(const Vec3& scale) const;
    /// From the centre to that of one cap.
    Vec3 ScaledHalfAxis(const Vec3& scale) const;

    float radius = 0.5f;
    float height = 2;
    Axis direction = Axis::Y;
};

/// The triangles of a mesh, or their convex hull. The mesh is cooked when first needed and keeps the result until its
/// geometry changes. Without a mesh there is no shape.
class MeshCollider : public Collider {
public:
    Handle<Mesh> SharedMesh() const { return mesh; }
    void SetSharedMesh(const Handle<Mesh>& newMesh) { Reshape(mesh, newMesh); }
    /// Bare triangles have no inside: on a simulated body and as a trigger, the hull is used whatever this says.
    bool IsConvex() const { return convex; }
    void SetConvex(bool isConvex) { Reshape(convex, isConvex); }

    Bounds WorldBounds() const override;

private:
    CollisionShape BuildShape(const Vec3& scale) const override;
    uint32_t SourceRevision() const override;

    Handle<Mesh> mesh;
    bool convex = false;
};

}  // namespace vantrel
