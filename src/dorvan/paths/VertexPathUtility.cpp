/*
 * Walks a Bezier path in small trial steps and keeps some of the samples as polyline vertices.
 * Split does what both ways share: it seeds the first vertex, picks a step for each segment and
 * records which vertex stands for each anchor, while a callback decides where further vertices go.
 * The Walk is handed on from segment to segment, so the last sample and the distance since the
 * last vertex carry over an anchor and spacing does not start afresh there.
 */
#include "dorvan/paths/VertexPathUtility.h"

#include <algorithm>
#include <cmath>

#include "dorvan/paths/BezierPath.h"
#include "dorvan/paths/MathUtility.h"

namespace vantrel::Dorvan::Utility::VertexPathUtility {
namespace {

using CubicBezierUtility::EvaluateCurve;

/// With more, a step would be too small to advance a float time near 1.
constexpr float kMaxDivisions = 1 << 20;
// A negative spacing would pull each point back beyond the previous sample, and the even walk
// would never advance.
constexpr float kMinSpacing = 1e-3f;

/// The state of a walk along a path, which both ways of sampling share.
struct Walk {
    PathSplitData data;
    Vec3 previous{0};  ///< the last trial sample
    float distanceSinceLastVertex = 0;

    void AddVertex(Vec3 point, const BezierSegment& segment, float t) {
        // This has to come before the push to `vertices`, whose last entry must still be the
        // previous vertex. The sum follows the straight chords, whereas `distanceSinceLastVertex`
        // follows the finer trial samples.
        data.cumulativeLength.push_back(
            data.vertices.empty() ? 0 : data.cumulativeLength.back() + Distance(point, data.vertices.back()));
        data.vertices.push_back(point);
        data.tangents.push_back(Normalized(CubicBezierUtility::EvaluateCurveDerivative(segment, t)));
        data.minMax.AddValue(point);
        distanceSinceLastVertex = 0;
    }
};

/// Calls `sampleSegment(walk, segment, increment, isLastSegment)` for every segment that has a length.
template <class SampleSegment>
PathSplitData Split(const BezierPath& path, float accuracy, SampleSegment sampleSegment) {
    const BezierSegment first = path.NumSegments() > 0 ? path.GetPointsInSegment(0) : BezierSegment{};
    Walk walk;
    walk.AddVertex(first[0], first, 0);
    walk.previous = first[0];
    walk.data.anchorVertexMap.push_back(0);
    for (int i = 0; i < path.NumSegments(); ++i) {
        const BezierSegment segment = path.GetPointsInSegment(i);
        const float divisions = std::ceil(CubicBezierUtility::EstimateCurveLength(segment) * accuracy);
        // A segment without length gives 0 divisions, and 1 / 0 is no usable step. It adds no
        // vertices, but its anchor still gets an entry below, so the map stays in step with the
        // segments.
        if (divisions >= 1 && std::isfinite(divisions)) {
            sampleSegment(walk, segment, 1 / std::min(divisions, kMaxDivisions), i == path.NumSegments() - 1);
        }
        // The anchor is mapped to the latest vertex so far, which may lie a little before it on
        // the path.
        walk.data.anchorVertexMap.push_back(static_cast<int>(walk.data.vertices.size()) - 1);
    }
    return std::move(walk.data);
}

}  // namespace

PathSplitData SplitBezierPathByAngleError(const BezierPath& bezierPath, float maxAngleError, float minVertexDst,
                                          float accuracy) {
    return Split(bezierPath, accuracy, [&](Walk& walk, const BezierSegment& segment, float step, bool isLastSegment) {
        for (float t = step; t <= 1; t += step) {
            // Rounding can carry the sum of steps past 1, so the last step is recognised in
            // advance and moved to exactly 1. Ten steps of 0.1f add up to just over 1; the ninth
            // sees this coming and becomes the end.
            const bool isEnd = isLastSegment && t + step > 1;
            if (isEnd) t = 1;
            const Vec3 point = EvaluateCurve(segment, t);
            const Vec3 next = EvaluateCurve(segment, t + step);
            // A straight run has an angle of 180 and an error of 0. The angle from the last sample
            // shows a sudden bend, the one from the last vertex a slow bend that has built up over
            // many samples, and the sharper counts: 175 and 170 give an error of 10.
            const float angleError = 180 - std::min(MathUtility::MinAngle(walk.previous, point, next),
                                                    MathUtility::MinAngle(walk.data.vertices.back(), point, next));
            if (isEnd || (angleError > maxAngleError && walk.distanceSinceLastVertex >= minVertexDst)) {
                walk.AddVertex(point, segment, t);
            } else {
                walk.distanceSinceLastVertex += Distance(point, walk.previous);
            }
            walk.previous = point;
            if (isEnd) break;
        }
    });
}

PathSplitData SplitBezierPathEvenly(const BezierPath& bezierPath, float spacing, float accuracy) {
    spacing = std::max(spacing, kMinSpacing);
    return Split(bezierPath, accuracy, [&](Walk& walk, const BezierSegment& segment, float step, bool isLastSegment) {
        for (float t = step; t <= 1;) {
            const bool isEnd = isLastSegment && t + step > 1;
            if (isEnd) t = 1;
            Vec3 point = EvaluateCurve(segment, t);
            walk.distanceSinceLastVertex += Distance(point, walk.previous);
            const float overshoot = walk.distanceSinceLastVertex - spacing;
            // With spacing 1, 0.8 already walked and a step of 0.5, the overshoot is 0.3. The
            // vertex goes 0.3 back towards the previous sample, and the next try at the same time
            // starts from there with 0.3 left to walk.
            const Vec3 pulledBack = point + Normalized(walk.previous - point) * overshoot;
            // After an overshoot the same time is tried again, unless rounding leaves no room to advance.
            const bool tryAgain = overshoot > 0 && pulledBack != walk.previous;
            if (tryAgain) point = pulledBack;
            // The end gets a vertex even if the last gap is short: a straight path of length 2.5
            // with spacing 1 has vertices at 0, 1, 2 and 2.5. A point that was pulled back takes
            // its tangent from one step earlier.
            if (overshoot >= 0 || isEnd) walk.AddVertex(point, segment, tryAgain ? t - step : t);
            walk.previous = point;
            if (tryAgain) continue;
            if (isEnd) break;
            t += step;
        }
    });
}

}  // namespace vantrel::Dorvan::Utility::VertexPathUtility
