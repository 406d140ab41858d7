#pragma once

#include <span>

#include "dorvan/paths/PathSpace.h"
#include "engine/math/Math.h"

namespace vantrel {
class Transform;
}

/// Mappings between a path's local space and the world, and the small geometry that paths need.
///
/// A flat path stays in its plane whatever its object does: the mappings drop the part of the object's position and
/// rotation that would leave the plane, and scale evenly by the mean of its world scale.
namespace vantrel::Dorvan::Utility::MathUtility {

void ConstrainPosRot(Vec3& position, Quat& rotation, PathSpace space);
void ConstrainRot(Quat& rotation, PathSpace space);

Vec3 TransformPoint(Vec3 point, const Transform& transform, PathSpace space);
Vec3 InverseTransformPoint(Vec3 point, const Transform& transform, PathSpace space);
Vec3 TransformVector(Vec3 vector, const Transform& transform, PathSpace space);
Vec3 InverseTransformVector(Vec3 vector, const Transform& transform, PathSpace space);
Vec3 TransformDirection(Vec3 direction, const Transform& transform, PathSpace space);
Vec3 InverseTransformDirection(Vec3 direction, const Transform& transform, PathSpace space);

/// `point` with the component that leaves the plane of `space` set to 0.
Vec3 Flatten(Vec3 point, PathSpace space);

Vec3 ClosestPointOnLineSegment(Vec3 point, Vec3 a, Vec3 b);
Vec2 ClosestPointOnLineSegment(Vec2 point, Vec2 a, Vec2 b);

/// The angle at `b` in degrees; 0 when `b` coincides with one of the others.
float MinAngle(Vec3 a, Vec3 b, Vec3 c);

/// Whether the segments a1-a2 and b1-b2 cross or touch. Parallel ones do not.
bool LineSegmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
/// Whether the endless lines through a1, a2 and through b1, b2 meet in one point.
bool LinesIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
/// Where those lines meet; the origin when they are parallel.
Vec2 PointOfLineLineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
/// 1 when `point` lies to the left of the line from `a` to `b`, -1 to its right, 0 on it.
int SideOfLine(Vec2 a, Vec2 b, Vec2 point);
/// Edges count as inside, and the corners may come in either order.
bool PointInTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point);
/// Whether a closed outline runs clockwise, with x to the right and y up.
bool PointsAreClockwise(std::span<const Vec2> points);

}  // namespace vantrel::Dorvan::Utility::MathUtility
