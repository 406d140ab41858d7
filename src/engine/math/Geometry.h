/// Rectangles, boxes, rays, planes and frustums.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/math/Math.h"

namespace vantrel {

/// An axis-aligned rectangle, by its lower left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect MinMax(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    /// The lower and left edges belong to the rectangle, the other two do not.
    bool Contains(const Vec2& point) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< half the size

    static Bounds CenterSize(const Vec3& center, const Vec3& size) { return {center, size * 0.5f}; }
    static Bounds MinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    /// A point at the origin when there are no points.
    static Bounds Around(std::span<const Vec3> points);

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    /// Each of the three bits of an index chooses the high side on one axis: 1 on x, 2 on y, 4 on z.
    std::array<Vec3, 8> Corners() const;

    void Encapsulate(const Vec3& point);
    void Encapsulate(const Bounds& other);
    /// The surface belongs to the box.
    bool Contains(const Vec3& point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, Min(), Max()); }
    /// The smallest box around this one under an affine matrix.
    Bounds Transformed(const Mat4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vec3 normal = kUp;  ///< length 1
    float distance = 0;

    static Plane Through(const Vec3& point, const Vec3& normal);

    /// Positive on the side that the normal points to.
    float SignedDistance(const Vec3& point) const { return dot(normal, point) + distance; }
    /// How far along the ray it meets the plane, from either side; none when it runs parallel or away.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// The volume that a camera sees.
struct Frustum {
    std::array<Plane, 6> planes;  ///< left, right, bottom, top, near, far; facing inwards

    /// From a matrix into clip space, whose depth runs from -1 to 1.
    static Frustum FromMatrix(const Mat4& toClip);

    /// Conservative: a box just outside a corner may pass.
    bool Intersects(const Bounds& bounds) const;
};

}  // namespace vantrel
