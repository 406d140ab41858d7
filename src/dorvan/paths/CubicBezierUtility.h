#pragma once

#include <array>
#include <vector>

#include "engine/math/Geometry.h"

namespace vantrel::Dorvan {

/// One cubic Bezier segment: anchor, control, control, anchor.
using BezierSegment = std::array<Vec3, 4>;

/// The maths of a single cubic segment. Evaluation clamps its time to 0..1.
namespace Utility::CubicBezierUtility {

Vec3 EvaluateCurve(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t);
Vec3 EvaluateCurve(const BezierSegment& p, float t);

Vec3 EvaluateCurveDerivative(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t);
Vec3 EvaluateCurveDerivative(const BezierSegment& p, float t);

Vec3 EvaluateCurveSecondDerivative(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t);
Vec3 EvaluateCurveSecondDerivative(const BezierSegment& p, float t);

/// The unit vector towards the centre of curvature; zero where the curve runs straight.
Vec3 Normal(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t);
Vec3 Normal(const BezierSegment& p, float t);

/// The chord plus half the control net: a generous estimate, meant for choosing a sample count.
float EstimateCurveLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
float EstimateCurveLength(const BezierSegment& p);

/// The roots of a t² + b t + c that lie in 0..1.
std::vector<float> StationaryPointTimes(float a, float b, float c);

/// The times at which the curve turns round along x, then along y, then along z.
std::vector<float> ExtremePointTimes(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
std::vector<float> ExtremePointTimes(const BezierSegment& p);

/// The points that decide the segment's box: its anchors and its extremes.
std::vector<Vec3> BoundingPoints(const BezierSegment& p);

Bounds CalculateSegmentBounds(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
Bounds CalculateSegmentBounds(const BezierSegment& p);

/// Two segments that together trace the same curve and meet at time `t`.
std::array<BezierSegment, 2> SplitCurve(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t);
std::array<BezierSegment, 2> SplitCurve(const BezierSegment& p, float t);

}  // namespace Utility::CubicBezierUtility
}  // namespace vantrel::Dorvan
