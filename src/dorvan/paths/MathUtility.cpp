/*
 * Maps points, vectors and directions between a path's local space and the world, and answers
 * small planar questions about lines, triangles and outlines. The mappings build on one another: a
 * direction is only rotated, a vector is also scaled, and a point is also moved. Each inverse
 * undoes these steps in reverse order. The planar tests rest on the sign of a 2D cross product.
 */
#include "dorvan/paths/MathUtility.h"

#include "engine/scene/Transform.h"

namespace vantrel::Dorvan::Utility::MathUtility {
namespace {

Quat ConstrainedRotation(const Transform& transform, PathSpace space) {
    Quat rotation = transform.Rotation();
    ConstrainRot(rotation, space);
    return rotation;
}

// A scale of (1, 2, 3) acts as 2 on every axis, so shapes keep their proportions. The inverse
// mappings divide by this mean and need it to be other than 0.
float MeanScale(const Transform& transform) {
    const Vec3 scale = transform.LossyScale();
    return (scale.x + scale.y + scale.z) / 3;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void ConstrainPosRot(Vec3& position, Quat& rotation, PathSpace space) {
    position = Flatten(position, space);
    ConstrainRot(rotation, space);
}

void ConstrainRot(Quat& rotation, PathSpace space) {
    if (space == PathSpace::xyz) return;
    const Vec3 euler = EulerAngles(rotation);
    // Only a rotation that leaves the plane is rebuilt, from the one angle that turns within it.
    // One that already fits is left exactly as it was.
    if (space == PathSpace::xy && (euler.x != 0 || euler.y != 0)) rotation = AngleAxis(euler.z, kForward);
    if (space == PathSpace::xz && (euler.x != 0 || euler.z != 0)) rotation = AngleAxis(euler.y, kUp);
}

Vec3 TransformPoint(Vec3 point, const Transform& transform, PathSpace space) {
    return Flatten(transform.Position(), space) + TransformVector(point, transform, space);
}

Vec3 InverseTransformPoint(Vec3 point, const Transform& transform, PathSpace space) {
    return InverseTransformVector(point - Flatten(transform.Position(), space), transform, space);
}

Vec3 TransformVector(Vec3 vector, const Transform& transform, PathSpace space) {
    return TransformDirection(vector, transform, space) * MeanScale(transform);
}

Vec3 InverseTransformVector(Vec3 vector, const Transform& transform, PathSpace space) {
    return InverseTransformDirection(vector, transform, space) / MeanScale(transform);
}

Vec3 TransformDirection(Vec3 direction, const Transform& transform, PathSpace space) {
    return ConstrainedRotation(transform, space) * direction;
}

Vec3 InverseTransformDirection(Vec3 direction, const Transform& transform, PathSpace space) {
    return Inverse(ConstrainedRotation(transform, space)) * direction;
}

Vec3 Flatten(Vec3 point, PathSpace space) {
    if (space == PathSpace::xy) point.z = 0;
    if (space == PathSpace::xz) point.y = 0;
    return point;
}

Vec3 ClosestPointOnLineSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 along = b - a;
    const float squaredLength = LengthSquared(along);
    // The clamp holds the result between the ends: for a segment from x = 0 to x = 4 and a point
    // at x = 5, 20 / 16 becomes 1 and gives `b`. A segment of no length would divide by 0, so it
    // yields `a`.
    return squaredLength == 0 ? a : a + along * Clamp01(dot(point - a, along) / squaredLength);
}

Vec2 ClosestPointOnLineSegment(Vec2 point, Vec2 a, Vec2 b) {
    return Vec2(ClosestPointOnLineSegment(Vec3(point, 0), Vec3(a, 0), Vec3(b, 0)));
}

float MinAngle(Vec3 a, Vec3 b, Vec3 c) {
    return Angle(a - b, c - b);
}

bool LineSegmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    // Each segment's ends must lie on opposite sides of the other's line, or on it. Segments on
    // one line would pass both tests with products of 0, so parallels are ruled out first.
    return LinesIntersect(a1, a2, b1, b2) && SideOfLine(a1, a2, b1) * SideOfLine(a1, a2, b2) <= 0 &&
           SideOfLine(b1, b2, a1) * SideOfLine(b1, b2, a2) <= 0;
}

bool LinesIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    return Cross(a2 - a1, b2 - b1) != 0;
}

Vec2 PointOfLineLineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    if (!LinesIntersect(a1, a2, b1, b2)) return Vec2(0);
    // For the diagonals (0,0)-(2,2) and (0,2)-(2,0) the factor is -4 / -8 = 0.5, which gives (1,
    // 1).
    return a1 + (a2 - a1) * (Cross(b1 - a1, b2 - b1) / Cross(a2 - a1, b2 - b1));
}

int SideOfLine(Vec2 a, Vec2 b, Vec2 point) {
    return static_cast<int>(glm::sign(Cross(b - a, point - a)));
}

bool PointInTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    // Comparing with the triangle's own winding makes the corner order irrelevant. Corners on one
    // line have winding 0 and contain nothing.
    const int winding = SideOfLine(a, b, c);
    return winding != 0 && SideOfLine(a, b, point) != -winding && SideOfLine(b, c, point) != -winding &&
           SideOfLine(c, a, point) != -winding;
}

bool PointsAreClockwise(std::span<const Vec2> points) {
    float doubledArea = 0;
    // The modulo joins the last point back to the first. The outline (0,0), (0,1), (1,0) sums to
    // -1 and is clockwise; an empty one sums to 0 and is not.
    for (std::size_t i = 0; i < points.size(); ++i) doubledArea += Cross(points[i], points[(i + 1) % points.size()]);
    return doubledArea < 0;
}

}  // namespace vantrel::Dorvan::Utility::MathUtility
