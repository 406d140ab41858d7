/*
 * Evaluates one cubic Bezier segment and its first two derivatives in closed form, and derives its
 * normal, bounds and subdivision. Bounds come from a chain: derivative coefficients give
 * stationary times, the times give points on the curve, and the points grow a box. The functions
 * share no state, and the two forms of each overload forward to one another.
 */
#include "dorvan/paths/CubicBezierUtility.h"

#include <cmath>

#include "dorvan/paths/MinMax3D.h"

namespace vantrel::Dorvan::Utility::CubicBezierUtility {

Vec3 EvaluateCurve(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * u * a1 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * a2;
}

Vec3 EvaluateCurve(const BezierSegment& p, float t) {
    return EvaluateCurve(p[0], p[1], p[2], p[3], t);
}

Vec3 EvaluateCurveDerivative(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return 3 * u * u * (c1 - a1) + 6 * u * t * (c2 - c1) + 3 * t * t * (a2 - c2);
}

Vec3 EvaluateCurveDerivative(const BezierSegment& p, float t) {
    return EvaluateCurveDerivative(p[0], p[1], p[2], p[3], t);
}

Vec3 EvaluateCurveSecondDerivative(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t) {
    t = Clamp01(t);
    return 6 * (1 - t) * (c2 - 2.0f * c1 + a1) + 6 * t * (a2 - 2.0f * c2 + c1);
}

Vec3 EvaluateCurveSecondDerivative(const BezierSegment& p, float t) {
    return EvaluateCurveSecondDerivative(p[0], p[1], p[2], p[3], t);
}

Vec3 Normal(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t) {
    const Vec3 tangent = EvaluateCurveDerivative(a1, c1, c2, a2, t);
    // The second derivative may lean along the tangent. Crossing twice with the tangent strips
    // that part and leaves the part square to it, on the side to which the curve bends.
    const Vec3 binormal = cross(tangent, EvaluateCurveSecondDerivative(a1, c1, c2, a2, t));
    return Normalized(cross(binormal, tangent));
}

Vec3 Normal(const BezierSegment& p, float t) {
    return Normal(p[0], p[1], p[2], p[3], t);
}

float EstimateCurveLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // Evenly spaced points on a line at 0, 1, 2 and 3 give 3 + 3 / 2 = 4.5, so even a straight
    // segment is estimated at half as much again as its length.
    const float controlNet = Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3);
    return Distance(p0, p3) + controlNet / 2;
}

float EstimateCurveLength(const BezierSegment& p) {
    return EstimateCurveLength(p[0], p[1], p[2], p[3]);
}

std::vector<float> StationaryPointTimes(float a, float b, float c) {
    std::vector<float> times;
    const auto keep = [&](float t) {
        if (t >= 0 && t <= 1) times.push_back(t);
    };
    // A curve whose derivative is linear along an axis still turns once along it, and its bounds must hold that turn.
    if (a == 0) {
        // An arch of heights 0, 1, 1, 0 arrives here with a = 0, b = -6 and c = 3, and turns at
        // 0.5. With b also 0 the slope is constant, so there is no single turn to report.
        if (b != 0) keep(-c / b);
        return times;
    }
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return times;
    if (discriminant == 0) {
        keep(-b / (2 * a));
        return times;
    }
    // This form of the roots subtracts no near-equal numbers, so an arch that is symmetric up to rounding keeps its
    // top.
    const float q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
    // The discriminant is positive here, so q is not 0. Testing the sign of b keeps the root with
    // +sqrt first: 6, -6, 1 gives q = 4.73 and the times 0.79, then 0.21.
    keep(std::signbit(b) ? q / a : c / q);
    keep(std::signbit(b) ? c / q : q / a);
    return times;
}

std::vector<float> ExtremePointTimes(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // These are the coefficients of the first derivative in powers of t, one component for each
    // axis. The resulting times are grouped by axis, not sorted, and may repeat.
    const Vec3 a = 3.0f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3);
    const Vec3 b = 6.0f * (p0 - 2.0f * p1 + p2);
    const Vec3 c = 3.0f * (p1 - p0);
    std::vector<float> times;
    for (int axis = 0; axis < 3; ++axis) {
        for (float t : StationaryPointTimes(a[axis], b[axis], c[axis])) times.push_back(t);
    }
    return times;
}

std::vector<float> ExtremePointTimes(const BezierSegment& p) {
    return ExtremePointTimes(p[0], p[1], p[2], p[3]);
}

std::vector<Vec3> BoundingPoints(const BezierSegment& p) {
    std::vector<Vec3> points{p[0], p[3]};
    for (float t : ExtremePointTimes(p)) points.push_back(EvaluateCurve(p, t));
    return points;
}

Bounds CalculateSegmentBounds(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return CalculateSegmentBounds({p0, p1, p2, p3});
}

Bounds CalculateSegmentBounds(const BezierSegment& p) {
    MinMax3D box;
    for (Vec3 point : BoundingPoints(p)) box.AddValue(point);
    return box.ToBounds();
}

std::array<BezierSegment, 2> SplitCurve(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t) {
    t = Clamp01(t);
    // Repeated interpolation finds the new control points. At t = 0.5, the values 0, 0, 8, 8 split
    // into 0, 0, 2, 4 and 4, 6, 8, 8; both halves hold the same split point, so they meet without
    // a gap.
    const Vec3 first = Lerp(a1, c1, t);
    const Vec3 middle = Lerp(c1, c2, t);
    const Vec3 last = Lerp(c2, a2, t);
    const Vec3 before = Lerp(first, middle, t);
    const Vec3 after = Lerp(middle, last, t);
    const Vec3 split = Lerp(before, after, t);
    return {BezierSegment{a1, first, before, split}, BezierSegment{split, after, last, a2}};
}

std::array<BezierSegment, 2> SplitCurve(const BezierSegment& p, float t) {
    return SplitCurve(p[0], p[1], p[2], p[3], t);
}

}  // namespace vantrel::Dorvan::Utility::CubicBezierUtility
