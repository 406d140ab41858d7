/*
 * Builds Bezier paths from anchors and keeps their shape settings, cached bounds and point
 * identifiers. The constructors fill `points` first, then give each point an identifier, and only
 * then apply space and closure, which rely on both lists. Changes end in `FinishEdit`, which marks
 * the bounds stale and, unless told not to, raises `OnModified`. The bounds are worked out again
 * when next asked for.
 */
#include "dorvan/paths/BezierPath.h"

#include <algorithm>
#include <cmath>

#include "dorvan/paths/MathUtility.h"
#include "dorvan/paths/MinMax3D.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace vantrel::Dorvan {

using namespace Utility;

namespace {

template <class Source, class Convert>
std::vector<Vec3> Positions(std::span<const Source> sources, Convert convert) {
    std::vector<Vec3> positions(sources.size());
    std::ranges::transform(sources, positions.begin(), convert);
    return positions;
}

template <class Map>
Bounds CurveBounds(const BezierPath& path, Map map) {
    MinMax3D box;
    for (int i = 0; i < path.NumSegments(); ++i) {
        BezierSegment segment = path.GetPointsInSegment(i);
        // Points are mapped before the extremes are sought, because where a curve turns back
        // depends on the axes. Turning a finished box instead would give a looser one.
        for (Vec3& point : segment) point = map(point);
        for (Vec3 point : CubicBezierUtility::BoundingPoints(segment)) box.AddValue(point);
    }
    return box.ToBounds();
}

}  // namespace

BezierPath::BezierPath(Vec3 centre, bool isClosed, PathSpace space) {
    // The bend has to lie in the path's plane: in xz an upward bend would be lost on flattening.
    const Vec3 bend = (space == PathSpace::xz ? kForward : kUp) * 0.5f;
    points = {centre - 2.0f * kRight, centre - kRight + bend, centre + kRight - bend, centre + 2.0f * kRight};
    EnsurePointIdList();
    SetSpace(space);
    SetIsClosed(isClosed);
}

BezierPath::BezierPath(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, PathSpace space) : points{p0, p1, p2, p3} {
    EnsurePointIdList();
    SetSpace(space);
}

BezierPath::BezierPath(std::span<const Vec3> anchors, bool isClosed, PathSpace space) {
    if (anchors.size() < 2) {
        Log::Error("Path requires at least 2 anchor points.");
        return;
    }
    // The mode is set first because `AddSegmentToEnd` consults it. Space comes after the last
    // anchor, so that the whole path decides which axis is dropped, and closing comes last, since
    // a closed path refuses new segments.
    controlMode = ControlMode::Automatic;
    points = {anchors[0], anchors[0], anchors[1], anchors[1]};
    EnsurePointIdList();
    AutoSetStartAndEndControls();
    for (Vec3 anchor : anchors.subspan(2)) AddSegmentToEnd(anchor);
    SetSpace(space);
    SetIsClosed(isClosed);
}

// The temporary vector lives until the delegated constructor returns, so the span over it stays
// valid throughout.
BezierPath::BezierPath(std::span<const Vec2> anchors, bool isClosed, PathSpace space)
    : BezierPath(Positions(anchors, [](Vec2 anchor) { return Vec3(anchor, 0); }), isClosed, space) {}

BezierPath::BezierPath(std::span<const Vec2> anchors, PathSpace space, bool isClosed)
    : BezierPath(anchors, isClosed, space) {}

BezierPath::BezierPath(std::span<const Handle<Transform>> anchors, bool isClosed, PathSpace space)
    : BezierPath(Positions(anchors, [](const Handle<Transform>& anchor) { return anchor->Position(); }), isClosed,
                 space) {}

BezierSegment BezierPath::GetPointsInSegment(int segmentIndex) const {
    // The closing segment of a six-point closed path starts at 3 and ends at index 6, which wraps
    // to 0. A path without points makes `GetPoint` throw.
    const int first = 3 * std::max(0, std::min(segmentIndex, NumSegments() - 1));
    return {GetPoint(first), GetPoint(first + 1), GetPoint(first + 2), GetPoint(LoopIndex(first + 3))};
}

Bounds BezierPath::PathBounds() const {
    UpdateBounds();
    return bounds;
}

Bounds BezierPath::CalculateBoundsWithTransform(const Transform& transform) const {
    return CurveBounds(*this, [&](Vec3 point) { return MathUtility::TransformPoint(point, transform, space); });
}

void BezierPath::UpdateBounds() const {
    if (boundsUpToDate) return;
    bounds = CurveBounds(*this, std::identity());
    boundsUpToDate = true;
}

void BezierPath::SetIsClosed(bool closed) {
    if (closed == isClosed || points.empty()) return;
    isClosed = closed;
    UpdateClosedState();
}

void BezierPath::UpdateClosedState() {
    const int last = NumPoints() - 1;
    if (isClosed) {
        // Four points become six: one control continues the curve past the last anchor, the other
        // leads into point 0. Opening removes that pair again. No anchor comes or goes, so the
        // normal angles stay as they are.
        InsertPoints(last + 1, {ControlOpposite(last - 1, last, points[0]), ControlOpposite(1, 0, points[last])});
    } else {
        RemovePoints(last - 1, 2);
    }
    if (controlMode == ControlMode::Automatic) AutoSetStartAndEndControls();
    // Closing adds a segment and opening takes one away, so the bounds are stale either way.
    NotifyPathModified();
}

void BezierPath::SetSpace(PathSpace newSpace) {
    // `space` already holds the new value when the update runs; the old one is passed along.
    if (newSpace != space) UpdateToNewPathSpace(std::exchange(space, newSpace));
}

void BezierPath::UpdateToNewPathSpace(PathSpace previous) {
    if (previous == PathSpace::xyz) {
        const Vec3 size = PathBounds().Size();
        const float thinnest = std::min({size.x, size.y, size.z});
        // The axis about to be flattened hands its coordinates to the thinnest one. An anchor (3,
        // 5, 0) of a path without depth, going to xz, gets z = 5 before y is dropped. The
        // comparison can be exact because `thinnest` is a copy of one of the sizes.
        const int dropped = space == PathSpace::xz ? 1 : 2;
        for (Vec3& point : points) {
            for (int axis = 0; axis < 3; ++axis) {
                if (size[axis] == thinnest) point[axis] = point[dropped];
            }
        }
    }
    for (Vec3& point : points) point = MathUtility::Flatten(point, space);
    NotifyPathModified();
}

void BezierPath::SetFlipNormals(bool flip) {
    if (std::exchange(flipNormals, flip) != flip) NotifyPathModified();
}

void BezierPath::SetGlobalNormalsAngle(float angle) {
    if (std::exchange(globalNormalsAngle, angle) != angle) NotifyPathModified();
}

float BezierPath::GetAnchorNormalAngle(int anchorIndex) const {
    return std::fmod(perAnchorNormalsAngle.at(anchorIndex), 360.0f);
}

void BezierPath::SetAnchorNormalAngle(int anchorIndex, float angle) {
    // Adding a turn first makes small negative angles positive: -90 is stored as 270, and 450 as
    // 90.
    angle = std::fmod(angle + 360, 360.0f);
    if (std::exchange(perAnchorNormalsAngle.at(anchorIndex), angle) != angle) NotifyPathModified();
}

void BezierPath::ResetNormalAngles() {
    std::ranges::fill(perAnchorNormalsAngle, 0.0f);
    globalNormalsAngle = 0;
    NotifyPathModified();
}

void BezierPath::NotifyPathModified() {
    FinishEdit(false);
}

void BezierPath::FinishEdit(bool suppressPathModifiedEvent) {
    // Goes before the event, so that a listener asking for the bounds gets new ones, and applies
    // even when the event is suppressed.
    boundsUpToDate = false;
    if (!suppressPathModifiedEvent) OnModified.Raise();
}

int BezierPath::GetPointId(int i) const {
    return i >= 0 && i < NumPoints() ? pointIds[i] : -1;
}

int BezierPath::GetPointIndexById(int id) const {
    const auto found = std::ranges::find(pointIds, id);
    return found == pointIds.end() ? -1 : static_cast<int>(found - pointIds.begin());
}

// New identifiers go at the end, wherever the points went; `InsertPoints` then moves them into
// place. The counter only rises, so a removed point's number is not given out again.
void BezierPath::EnsurePointIdList() {
    while (pointIds.size() < points.size()) pointIds.push_back(nextPointId++);
}

}  // namespace vantrel::Dorvan
