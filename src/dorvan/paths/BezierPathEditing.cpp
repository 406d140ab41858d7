/// The edits of a `BezierPath` that add, move and remove points, and the automatic placing of controls.

#include <algorithm>

#include "dorvan/paths/BezierPath.h"
#include "dorvan/paths/MathUtility.h"

namespace vantrel::Dorvan {

using namespace Utility;

void BezierPath::SetPoint(int i, Vec3 localPosition, bool suppressPathModifiedEvent) {
    points.at(i) = localPosition;
    FinishEdit(suppressPathModifiedEvent);
}

void BezierPath::MovePoint(int i, Vec3 position, bool suppressPathModifiedEvent) {
    const bool isAnchor = i % 3 == 0;
    if (!isAnchor && controlMode == ControlMode::Automatic) return;

    position = MathUtility::Flatten(position, space);
    // `std::exchange` stores the new position and returns the old one, so the offset is new minus
    // old.
    const Vec3 offset = position - std::exchange(points.at(i), position);
    if (controlMode == ControlMode::Automatic) {
        AutoSetAllAffectedControlPoints(i);
    } else if (isAnchor) {
        // Moving both controls along keeps the curve's shape around the anchor. For anchor 0 of a
        // closed six-point path they are points 5 and 1; an open path has only point 1.
        for (int control : {i - 1, i + 1}) {
            if (HasPoint(control)) points[LoopIndex(control)] += offset;
        }
    } else if (controlMode != ControlMode::Free) {
        AlignOppositeControl(i);
    }
    FinishEdit(suppressPathModifiedEvent);
}

void BezierPath::AlignOppositeControl(int controlIndex) {
    // A control with remainder 2 precedes its anchor, one with remainder 1 follows it. Control 2
    // thus belongs to anchor 3 and faces control 4, and control 4 faces control 2. The outermost
    // controls of an open path face nothing.
    const int towardsAnchor = controlIndex % 3 == 2 ? 1 : -1;
    if (!HasPoint(controlIndex + 2 * towardsAnchor)) return;

    const Vec3 moved = points[controlIndex];
    const Vec3 anchor = points[LoopIndex(controlIndex + towardsAnchor)];
    Vec3& opposite = points[LoopIndex(controlIndex + 2 * towardsAnchor)];
    // `Mirrored` takes over the moved control's distance, `Aligned` keeps the opposite one's own.
    // It has to be measured before `opposite`, a reference into `points`, is overwritten.
    const float reach = Distance(anchor, controlMode == ControlMode::Mirrored ? moved : opposite);
    opposite = anchor + Normalized(anchor - moved) * reach;
}

/// The control that continues the curve smoothly through an end anchor, for a new segment that leads to `towards`.
Vec3 BezierPath::ControlOpposite(int controlIndex, int anchorIndex, Vec3 towards) const {
    const Vec3 anchor = points[anchorIndex];
    const Vec3 heading = anchor - points[controlIndex];
    // With the anchor at 10 and its control at 8 on a line, mirroring gives 12. The other modes
    // keep only the direction and go half the distance to the new anchor: 13 for one at 16.
    if (controlMode == ControlMode::Mirrored || controlMode == ControlMode::Automatic) return anchor + heading;
    return anchor + Normalized(heading) * Distance(anchor, towards) * 0.5f;
}

void BezierPath::AddSegmentToEnd(Vec3 anchor) {
    if (isClosed || points.empty()) return;
    const int last = NumPoints() - 1;
    // Computed before the insertion, while `last` is still the end anchor. In a four-point path
    // the new points become 4, 5 and 6, so the new anchor is `last + 3`.
    const Vec3 control = ControlOpposite(last - 1, last, anchor);
    InsertPoints(last + 1, {control, (control + anchor) * 0.5f, anchor});
    perAnchorNormalsAngle.push_back(perAnchorNormalsAngle.back());
    if (controlMode == ControlMode::Automatic) AutoSetAllAffectedControlPoints(last + 3);
    NotifyPathModified();
}

void BezierPath::AddSegmentToStart(Vec3 anchor) {
    if (isClosed || points.empty()) return;
    const Vec3 control = ControlOpposite(1, 0, anchor);
    InsertPoints(0, {anchor, (control + anchor) * 0.5f, control});
    // Keeps one angle per anchor. All earlier points have moved up by three, so the angles must
    // shift by one as well; the new anchor starts with its neighbour's roll.
    perAnchorNormalsAngle.insert(perAnchorNormalsAngle.begin(), perAnchorNormalsAngle.front());
    if (controlMode == ControlMode::Automatic) AutoSetAllAffectedControlPoints(0);
    NotifyPathModified();
}

void BezierPath::SplitSegment(Vec3 anchor, int segmentIndex, float splitTime) {
    if (segmentIndex < 0 || segmentIndex >= NumSegments()) return;
    const int first = 3 * segmentIndex;
    const auto [before, after] = CubicBezierUtility::SplitCurve(GetPointsInSegment(segmentIndex), splitTime);
    // The modulo lets the closing segment blend towards anchor 0. It uses the anchor count from
    // before the insertion.
    const float angle = LerpAngle(perAnchorNormalsAngle[segmentIndex],
                                  perAnchorNormalsAngle[(segmentIndex + 1) % NumAnchorPoints()], splitTime);

    points[first + 1] = before[1];
    points[first + 2] = after[2];
    // The two old controls become the outer ones of the halves, and the three new points go
    // between them. For segment 0 the order is then start, `before[1]`, `before[2]`, anchor,
    // `after[1]`, `after[2]`, end.
    InsertPoints(first + 2, {before[2], anchor, after[1]});
    perAnchorNormalsAngle.insert(perAnchorNormalsAngle.begin() + segmentIndex + 1, angle);
    if (controlMode == ControlMode::Automatic) AutoSetAllAffectedControlPoints(first + 3);
    NotifyPathModified();
}

void BezierPath::DeleteSegment(int anchorIndex) {
    const bool isAnchor = anchorIndex >= 0 && anchorIndex < NumPoints() && anchorIndex % 3 == 0;
    if (!isAnchor || NumSegments() <= (isClosed ? 2 : 1)) return;

    if (anchorIndex == 0) {
        // The last control leads into anchor 0, which is about to go. Anchor 3 becomes the new
        // start, so the control that led into it, point 2, takes over that place.
        if (isClosed) points.back() = points[2];
        RemovePoints(0, 3);
    } else {
        // An inner anchor goes with the control on either side of it, the last one of an open path
        // with the two before it. Of seven points, deleting 3 removes 2 to 4 and deleting 6
        // removes 4 to 6.
        RemovePoints(anchorIndex == NumPoints() - 1 ? anchorIndex - 2 : anchorIndex - 1, 3);
    }
    perAnchorNormalsAngle.erase(perAnchorNormalsAngle.begin() + anchorIndex / 3);
    if (controlMode == ControlMode::Automatic) AutoSetAllControlPoints();
    NotifyPathModified();
}

void BezierPath::InsertPoints(int index, std::initializer_list<Vec3> added) {
    points.insert(points.begin() + index, added);
    EnsurePointIdList();
    // Brings the new identifiers from the end to `index`. Two points inserted at 1 turn 0 1 2 3 4
    // 5 into 0 4 5 1 2 3. Angles and bounds are left to the caller.
    std::rotate(pointIds.begin() + index, pointIds.end() - std::ssize(added), pointIds.end());
}

void BezierPath::RemovePoints(int index, int count) {
    points.erase(points.begin() + index, points.begin() + index + count);
    pointIds.erase(pointIds.begin() + index, pointIds.begin() + index + count);
}

void BezierPath::SetControlPointMode(ControlMode mode) {
    // The mode is stored in any case. Controls that break the rule of a newly chosen mode stay put
    // until an edit moves them.
    if (std::exchange(controlMode, mode) == mode || mode != ControlMode::Automatic) return;
    AutoSetAllControlPoints();
    NotifyPathModified();
}

void BezierPath::SetAutoControlLength(float length) {
    // Clamped before the comparison, so 0 followed by 0.005 counts as no change: both are stored
    // as 0.01.
    length = std::max(length, 0.01f);
    if (std::exchange(autoControlLength, length) == length) return;
    AutoSetAllControlPoints();
    NotifyPathModified();
}

void BezierPath::AutoSetAnchorControlPoints(int anchorIndex) {
    const Vec3 anchor = GetPoint(anchorIndex);
    boundsUpToDate = false;
    const auto offsetToNeighbour = [&](int side) {
        return HasPoint(anchorIndex + 3 * side) ? points[LoopIndex(anchorIndex + 3 * side)] - anchor : kZero;
    };
    // Both directions are normalized first, so the nearer neighbour does not pull the tangent its
    // way; distance affects only the reach. With neighbours at 10 and -5 on a line and a length of
    // 0.3, the controls land at 3 and -1.5.
    const Vec3 heading = Normalized(Normalized(offsetToNeighbour(1)) - Normalized(offsetToNeighbour(-1)));
    for (int side : {-1, 1}) {
        if (!HasPoint(anchorIndex + side)) continue;
        const float reach = Length(offsetToNeighbour(side)) * autoControlLength;
        points[LoopIndex(anchorIndex + side)] = anchor + heading * (reach * static_cast<float>(side));
    }
}

void BezierPath::AutoSetAllAffectedControlPoints(int anchorIndex) {
    for (int i : {anchorIndex - 3, anchorIndex, anchorIndex + 3}) {
        if (HasPoint(i)) AutoSetAnchorControlPoints(LoopIndex(i));
    }
    // Has to come last, because the end controls are derived from the controls next to them, which
    // the loop may just have moved.
    AutoSetStartAndEndControls();
}

void BezierPath::AutoSetAllControlPoints() {
    // An open path with two anchors gets both controls from `AutoSetStartAndEndControls`, so the
    // loop is not needed for it.
    if (NumAnchorPoints() > 2) {
        for (int i = 0; i < NumPoints(); i += 3) AutoSetAnchorControlPoints(i);
    }
    AutoSetStartAndEndControls();
}

void BezierPath::AutoSetStartAndEndControls() {
    if (isClosed || points.empty()) return;
    boundsUpToDate = false;
    const int last = NumPoints() - 1;
    // With two anchors 8 apart the controls sit 2 and 6 along the line. A longer path puts each
    // end control halfway between the end anchor and the neighbouring control, replacing what
    // `AutoSetAnchorControlPoints` chose there.
    if (NumAnchorPoints() == 2) {
        points[1] = points[0] + (points[3] - points[0]) * 0.25f;
        points[2] = points[3] + (points[0] - points[3]) * 0.25f;
    } else {
        points[1] = (points[0] + points[2]) * 0.5f;
        points[last - 1] = (points[last] + points[last - 2]) * 0.5f;
    }
}

}  // namespace vantrel::Dorvan
