/*
 * Turns the vertices sampled from a Bezier path into a path with distances, times from 0 to 1 and
 * a normal at each vertex. Flat paths take their normals from one fixed axis. For paths in space a
 * frame is carried along the vertices, closed at the seam of a loop, and then rolled by the
 * anchors' angles. That order matters, because the seam is measured on normals that have not been
 * rolled.
 */
#include "dorvan/paths/VertexPath.h"

#include <algorithm>

#include "dorvan/paths/BezierPath.h"

namespace vantrel::Dorvan {

using namespace Utility;

namespace {

constexpr float kSeamTolerance = 0.1f;  ///< degrees

Vec3 UpAxis(const Bounds& bounds) {
    // The axis follows the smaller of the y and z extents: a box 2 high and 6 deep gives `kUp`,
    // and a tie gives `kBack`.
    return bounds.Size().z > bounds.Size().y ? kUp : kBack;
}

// Takes a copy, so the caller keeps its distances. Distances 0, 2, 8 become 0, 0.25, 1; a path of
// no length gets 0 throughout instead of a division by 0.
std::vector<float> TimesOf(std::vector<float> cumulativeLength) {
    const float length = cumulativeLength.empty() ? 0 : cumulativeLength.back();
    for (float& value : cumulativeLength) value = length > 0 ? value / length : 0;
    return cumulativeLength;
}

/// Mirrors `vector` in the plane square to `axis`. A zero axis names no plane and changes nothing.
Vec3 Reflect(Vec3 vector, Vec3 axis) {
    const float squaredLength = LengthSquared(axis);
    // Dividing by the squared length lets the axis have any length above about 1e-15; shorter ones
    // count as zero.
    return squaredLength > 1e-30f ? vector - (2 / squaredLength) * dot(axis, vector) * axis : vector;
}

}  // namespace

// Needs at least one vertex, as the length is read from the last distance. Times and length must
// be taken before the distances are moved away, and the bounds must exist before the up axis, so
// the declaration order of these members matters.
VertexPath::VertexPath(const BezierPath& bezierPath, VertexPathUtility::PathSplitData pathSplitData,
                       Handle<Transform> transform)
    : space(bezierPath.Space()),
      isClosedLoop(bezierPath.IsClosed()),
      localPoints(std::move(pathSplitData.vertices)),
      localTangents(std::move(pathSplitData.tangents)),
      times(TimesOf(pathSplitData.cumulativeLength)),
      length(pathSplitData.cumulativeLength.back()),
      cumulativeLengthAtEachVertex(std::move(pathSplitData.cumulativeLength)),
      bounds(pathSplitData.minMax.ToBounds()),
      up(UpAxis(bounds)),
      transform(transform) {
    if (space != PathSpace::xyz) {
        CalculateFlatNormals(bezierPath.FlipNormals());
        return;
    }
    CalculateRotationMinimisingNormals();
    if (isClosedLoop) CloseNormalSeam();
    ApplyAnchorAngles(bezierPath, pathSplitData.anchorVertexMap);
}

VertexPath::VertexPath(const BezierPath& bezierPath, Handle<Transform> transform, float maxAngleError,
                       float minVertexDst)
    : VertexPath(bezierPath,
                 VertexPathUtility::SplitBezierPathByAngleError(bezierPath, maxAngleError, minVertexDst, accuracy),
                 transform) {}

VertexPath::VertexPath(const BezierPath& bezierPath, Handle<Transform> transform, float vertexSpacing)
    : VertexPath(
          bezierPath,
          VertexPathUtility::SplitBezierPathEvenly(bezierPath, std::max(vertexSpacing, minVertexSpacing), accuracy),
          transform) {}

// Adopts ready-made vertex data without recomputing normals, lengths or times; only the bounds and
// the up axis are derived.
VertexPath::VertexPath(Handle<Transform> transform, PathSpace space, bool isClosedLoop, float length,
                       std::vector<Vec3> localPoints, std::vector<Vec3> localNormals, std::vector<Vec3> localTangents,
                       std::vector<float> cumulativeLengthAtEachVertex, std::vector<float> times)
    : space(space),
      isClosedLoop(isClosedLoop),
      localPoints(std::move(localPoints)),
      localTangents(std::move(localTangents)),
      localNormals(std::move(localNormals)),
      times(std::move(times)),
      length(length),
      cumulativeLengthAtEachVertex(std::move(cumulativeLengthAtEachVertex)),
      transform(transform) {
    MinMax3D box;
    // `this->` is essential: the parameter of the same name has already been moved from.
    for (Vec3 point : this->localPoints) box.AddValue(point);
    bounds = box.ToBounds();
    up = UpAxis(bounds);
}

void VertexPath::CalculateFlatNormals(bool flip) {
    for (Vec3 tangent : localTangents) localNormals.push_back(cross(tangent, up) * (flip ? 1.0f : -1.0f));
}

/// Carries a frame from vertex to vertex by two reflections, which adds no twist.
void VertexPath::CalculateRotationMinimisingNormals() {
    Vec3 axis = up;
    for (int i = 0; i < NumPoints(); ++i) {
        if (i > 0) {
            const Vec3 step = localPoints[i] - localPoints[i - 1];
            // The first mirror carries the frame across the step, and the second turns the
            // mirrored tangent onto the real one. On a straight run both mirrors are the same
            // plane and cancel, so the axis stays as it was.
            axis = Reflect(Reflect(axis, step), localTangents[i] - Reflect(localTangents[i - 1], step));
        }
        localNormals.push_back(Normalized(cross(axis, localTangents[i])));
    }
}

/// A frame carried round a loop comes back twisted; the twist is spread over the whole loop.
void VertexPath::CloseNormalSeam() {
    const float error = SignedAngle(localNormals.back(), localNormals.front(), localTangents.front());
    if (std::abs(error) <= kSeamTolerance) return;
    for (int i = 1; i < NumPoints(); ++i) {
        // With five vertices and an error of 20 degrees, the corrections are 5, 10, 15 and 20. The
        // first normal stays put and the last takes the whole error, which brings it round to the
        // first.
        const float share = static_cast<float>(i) / static_cast<float>(NumPoints() - 1);
        localNormals[i] = AngleAxis(error * share, localTangents[i]) * localNormals[i];
    }
}

void VertexPath::ApplyAnchorAngles(const BezierPath& bezierPath, const std::vector<int>& anchorVertexMap) {
    const int segmentCount = static_cast<int>(anchorVertexMap.size()) - 1;
    const float sign = bezierPath.FlipNormals() ? -1.0f : 1.0f;
    for (int anchor = 0; anchor < segmentCount; ++anchor) {
        // On a closed path the last segment ends at the first anchor again, so its end angle comes
        // from anchor 0.
        const int nextAnchor = isClosedLoop ? (anchor + 1) % segmentCount : anchor + 1;
        const float start = bezierPath.GetAnchorNormalAngle(anchor) + bezierPath.GlobalNormalsAngle();
        const float end = bezierPath.GetAnchorNormalAngle(nextAnchor) + bezierPath.GlobalNormalsAngle();
        const int first = anchorVertexMap[anchor];
        // A segment leaves its end vertex to the next one, and only the last includes its own. A
        // map of 0, 4, 9 gives counts of 4 and 6, so no vertex is rolled or flipped twice.
        const int count = anchorVertexMap[anchor + 1] - first + (anchor == segmentCount - 1 ? 1 : 0);
        for (int j = 0; j < count; ++j) {
            const float share = count == 1 ? 1 : static_cast<float>(j) / static_cast<float>(count - 1);
            // `DeltaAngle` takes the short way round: from 350 to 10 degrees the roll grows by 20
            // instead of falling by 340.
            const Quat roll = AngleAxis(start + DeltaAngle(start, end) * share, localTangents[first + j]);
            localNormals[first + j] = roll * localNormals[first + j] * sign;
        }
    }
}

VertexPath VertexPath::GetXZPath(Handle<Transform> flatTransform) const {
    std::vector<Vec3> points, tangents;
    std::vector<float> distances;
    float total = 0;
    for (int i = 0; i < NumPoints(); ++i) {
        points.emplace_back(localPoints[i].x, 0, localPoints[i].z);
        tangents.push_back(Normalized(Vec3(localTangents[i].x, 0, localTangents[i].z)));
        // Lengths are measured again because flattening shortens steps: one of (3, 4, 0) counts 3
        // instead of 5. Vertices are neither dropped nor added, so indices match those of this
        // path.
        if (i > 0) total += Distance(points[i], points[i - 1]);
        distances.push_back(total);
    }
    return {flatTransform, PathSpace::xz, isClosedLoop,      total, points, std::vector<Vec3>(points.size(), kUp),
            tangents,      distances,     TimesOf(distances)};
}

}  // namespace vantrel::Dorvan
