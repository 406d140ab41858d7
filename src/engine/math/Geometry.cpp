/*
 * Builds rectangles, boxes, planes and frustums and tests them against points, rays and each
 * other. A box is stored as centre and half size, so growing it goes through its low and high
 * corners and back. Planes are normalised when built here, because the distance tests read their
 * results as lengths.
 */
#include "engine/math/Geometry.h"

namespace vantrel {

bool Rect::Contains(const Vec2& point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Bounds Bounds::Around(std::span<const Vec3> points) {
    if (points.empty()) return {};
    Vec3 min = points.front();
    Vec3 max = min;
    for (const Vec3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return MinMax(min, max);
}

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    for (unsigned i = 0; i < corners.size(); ++i) {
        corners[i] = center + extents * Vec3(i & 1U ? 1 : -1, i & 2U ? 1 : -1, i & 4U ? 1 : -1);
    }
    return corners;
}

void Bounds::Encapsulate(const Vec3& point) {
    *this = MinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = MinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vec3& point) const {
    // The point becomes a box of zero extents, so both tests share the same inclusive comparisons.
    return Intersects({point, kZero});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 reach;
    // Summing the absolute reach of each transformed half axis avoids transforming eight corners.
    // A quarter turn about y takes extents (1, 2, 3) to (3, 2, 1).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis]) * extents[axis]);
    return {TransformPoint(matrix, center), reach};
}

Plane Plane::Through(const Vec3& point, const Vec3& normal) {
    const Vec3 unit = Normalized(normal);
    return {unit, -dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = dot(ray.direction, normal);
    if (std::abs(approach) < 1e-8f) return std::nullopt;
    // From 5 above an upward-facing plane, looking straight down, this is -5 / -1 = 5. An origin
    // on the plane gives 0, which counts as no hit.
    const float along = -SignedDistance(ray.origin) / approach;
    return along > 0 ? std::optional(along) : std::nullopt;
}

Frustum Frustum::FromMatrix(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // A point is inside while -w <= x <= w in clip space, and likewise for y and z, so each
        // plane is the last row plus or minus an axis row. Side 3 gives rows[3] - rows[1], the
        // top.
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        const float length = Length(Vec3(plane));
        frustum.planes[side] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        // The second term is the box's reach along the normal, so the sum belongs to its innermost
        // corner. If even that is outside one plane, the whole box is.
        return plane.SignedDistance(bounds.center) + dot(glm::abs(plane.normal), bounds.extents) >= 0;
    });
}

}  // namespace vantrel
