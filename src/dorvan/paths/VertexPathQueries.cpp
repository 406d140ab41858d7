/// What a `VertexPath` answers by vertex, by time, by distance and by nearness.

#include <algorithm>
#include <cmath>
#include <limits>

#include "dorvan/paths/MathUtility.h"
#include "dorvan/paths/VertexPath.h"
#include "engine/scene/Transform.h"

namespace vantrel::Dorvan {

using namespace Utility;

namespace {

// Under Loop, -0.25 gains ceil(0.25) = 1 and becomes 0.75, and the fmod also turns a sum that
// rounds up to exactly 1 into 0. An infinite time leaves Loop as NaN, which
// CalculatePercentOnPathData catches.
float TimeOnPath(float t, EndOfPathInstruction end) {
    switch (end) {
        case EndOfPathInstruction::Loop: return std::fmod(t < 0 ? t + std::ceil(-t) : t, 1.0f);
        case EndOfPathInstruction::Reverse: return PingPong(t, 1);
        case EndOfPathInstruction::Stop: return Clamp01(t);
    }
    return t;
}

/// The nearest place to `point` among those that `accepts`.
template <class Accepts>
VertexPath::TimeOnPathData FindClosest(const VertexPath& path, Vec3 point, Accepts accepts) {
    VertexPath::TimeOnPathData closest;
    float leastSquaredDistance = std::numeric_limits<float>::max();
    // A closed loop has one segment more, from the last vertex back to vertex 0: 5 vertices give 5
    // segments when closed and 4 when open.
    const int segmentCount = path.NumPoints() - (path.isClosedLoop ? 0 : 1);
    for (int i = 0; i < segmentCount; ++i) {
        const int next = (i + 1) % path.NumPoints();
        const Vec3 a = path.localPoints[i];
        const Vec3 b = path.localPoints[next];
        const Vec3 candidate = MathUtility::ClosestPointOnLineSegment(point, a, b);
        const float squaredDistance = LengthSquared(candidate - point);
        // The negated form also skips a NaN distance, which a plain `>=` would let through.
        if (!(squaredDistance < leastSquaredDistance)) continue;

        // Two vertices may coincide, and the fraction along such a segment is taken as 0 instead
        // of dividing by its length.
        const float span = Distance(a, b);
        const VertexPath::TimeOnPathData place{i, next, span > 0 ? Distance(candidate, a) / span : 0};
        if (!accepts(place)) continue;
        // The bound tightens only after a place is accepted. Done before that test, a near place
        // outside the window would hide a farther one inside it.
        leastSquaredDistance = squaredDistance;
        closest = place;
    }
    return closest;
}

}  // namespace

// `at` throws for an index outside the list, negative ones included, whereas the queries by time
// read their lists unchecked through Interpolate.
Vec3 VertexPath::GetPoint(int index) const {
    return MathUtility::TransformPoint(localPoints.at(index), *transform, space);
}

Vec3 VertexPath::GetTangent(int index) const {
    return MathUtility::TransformDirection(localTangents.at(index), *transform, space);
}

Vec3 VertexPath::GetNormal(int index) const {
    return MathUtility::TransformDirection(localNormals.at(index), *transform, space);
}

VertexPath::TimeOnPathData VertexPath::CalculatePercentOnPathData(float t, EndOfPathInstruction end) const {
    t = TimeOnPath(t, end);
    // A single vertex has no segment to search, so the answer is vertex 0, as it is for a NaN
    // time.
    if (NumPoints() < 2 || std::isnan(t)) return {};
    // The search leaves out the first and last entries, so `next` stays within 1..NumPoints() - 1
    // and `next - 1` is valid even for t = 0 or 1. It needs `times` in ascending order. With times
    // 0, 0.25, 0.5, 1 and t = 0.3 it finds index 2, and the place is 0.2 of the way from vertex 1
    // to vertex 2.
    const int next = static_cast<int>(std::lower_bound(times.begin() + 1, times.end() - 1, t) - times.begin());
    return {next - 1, next, InverseLerp(times[next - 1], times[next], t)};
}

Vec3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
    return MathUtility::TransformPoint(CalculatePercentOnPathData(t, end).Interpolate(localPoints), *transform, space);
}

Vec3 VertexPath::GetDirection(float t, EndOfPathInstruction end) const {
    const Vec3 tangent = CalculatePercentOnPathData(t, end).Interpolate(localTangents);
    return MathUtility::TransformDirection(tangent, *transform, space);
}

Vec3 VertexPath::GetNormal(float t, EndOfPathInstruction end) const {
    const Vec3 normal = CalculatePercentOnPathData(t, end).Interpolate(localNormals);
    return MathUtility::TransformDirection(normal, *transform, space);
}

Quat VertexPath::GetRotation(float t, EndOfPathInstruction end) const {
    return LookRotation(GetDirection(t, end), GetNormal(t, end));
}

// The distance is in local units and may lie outside the path, as `end` is applied to the
// resulting time. On a path of length 10, distance 12 is time 1.2: Loop answers for distance 2,
// Reverse for 8 and Stop for 10.
Vec3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    return GetPointAtTime(TimeAtDistance(distance), end);
}

Vec3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    return GetDirection(TimeAtDistance(distance), end);
}

Vec3 VertexPath::GetNormalAtDistance(float distance, EndOfPathInstruction end) const {
    return GetNormal(TimeAtDistance(distance), end);
}

Quat VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    return GetRotation(TimeAtDistance(distance), end);
}

Vec3 VertexPath::ToLocal(Vec3 worldPoint) const {
    return MathUtility::InverseTransformPoint(worldPoint, *transform, space);
}

VertexPath::TimeOnPathData VertexPath::CalculateClosestPointOnPathData(Vec3 localPoint) const {
    return FindClosest(*this, localPoint, [](const TimeOnPathData&) { return true; });
}

VertexPath::TimeOnPathData VertexPath::CalculateClosestPointOnPathData(Vec3 localPoint, float minT, float maxT,
                                                                       int& loopIndex) const {
    loopIndex = 0;
    return FindClosest(*this, localPoint, [&](const TimeOnPathData& place) {
        // A place passes if it is nearer to the middle of the window than half its width, going
        // round the circle of times. For 0.9 to 1.1 the middle is 1 and the half width 0.1, so
        // time 0.05 passes at 0.05 away and 0.5 fails. The ends themselves fail, so a window of no
        // width accepts nothing, and swapping the ends changes nothing.
        return std::abs(RepeatDelta((minT + maxT) / 2, place.Interpolate(times), 1)) < std::abs(minT - maxT) / 2;
    });
}

Vec3 VertexPath::GetClosestPointOnPath(Vec3 worldPoint) const {
    // Nearness is measured in local space, and only the winning point is taken back to world
    // space.
    const Vec3 local = CalculateClosestPointOnPathData(ToLocal(worldPoint)).Interpolate(localPoints);
    return MathUtility::TransformPoint(local, *transform, space);
}

float VertexPath::GetClosestTimeOnPath(Vec3 worldPoint) const {
    return CalculateClosestPointOnPathData(ToLocal(worldPoint)).Interpolate(times);
}

float VertexPath::GetClosestDistanceAlongPath(Vec3 worldPoint) const {
    return CalculateClosestPointOnPathData(ToLocal(worldPoint)).Interpolate(cumulativeLengthAtEachVertex);
}

float VertexPath::GetClosestDistanceAlongPath(Vec3 worldPoint, float minDistance, float maxDistance, bool) const {
    int loopIndex = 0;
    // On a path of length 10 the window 8 to 12 becomes times 0.8 to 1.2 and so takes in the first
    // 2 units. A hit there is returned as its distance from vertex 0, such as 1, not 11.
    return CalculateClosestPointOnPathData(ToLocal(worldPoint), TimeAtDistance(minDistance),
                                           TimeAtDistance(maxDistance), loopIndex)
        .Interpolate(cumulativeLengthAtEachVertex);
}

float VertexPath::Repeat(float x, float period) {
    // fmod keeps the sign of `x`, so one period is added and the second fmod takes it off again
    // where it was not needed. For period 1, -0.25 becomes 0.75 and 1.25 becomes 0.25.
    return std::fmod(std::fmod(x, period) + period, period);
}

float VertexPath::RepeatDelta(float a, float b, float period) {
    // Shifting by half a period before wrapping and back afterwards centres the result on 0. From
    // 0.9 to 0.1 with period 1: -0.8 + 0.5 = -0.3 wraps to 0.7, which gives 0.2. Places exactly
    // half a period apart give -period / 2.
    return Repeat(a - b + period / 2, period) - period / 2;
}

}  // namespace vantrel::Dorvan
