#pragma once

#include <span>
#include <vector>

#include "dorvan/paths/CubicBezierUtility.h"
#include "dorvan/paths/PathSpace.h"
#include "engine/core/Event.h"

namespace vantrel {
class Transform;
}

namespace vantrel::Dorvan {

/// An authored curve of cubic Bezier segments, open or closed, in its owner's local space.
///
/// The points run anchor, control, control, anchor, ..., so anchor k is point 3k. A closed path ends with the two
/// controls of the segment that returns to point 0. Unless it says otherwise, every edit raises `OnModified`.
class BezierPath {
public:
    /// How control points follow an edit.
    enum class ControlMode : std::int32_t {
        Aligned,    ///< an anchor's two controls stay on one line through it
        Mirrored,   ///< and at the same distance from it
        Free,       ///< each moves alone
        Automatic,  ///< they are placed from the neighbouring anchors and cannot be moved
    };

    Event<> OnModified;

    /// One gently S-shaped segment, four units wide.
    explicit BezierPath(Vec3 centre = kZero, bool isClosed = false, PathSpace space = PathSpace::xyz);
    /// One segment of the given anchor, control, control and anchor.
    BezierPath(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, PathSpace space = PathSpace::xyz);
    /// A smooth `Automatic` path through the anchors. Fewer than two log an error and leave it without points.
    explicit BezierPath(std::span<const Vec3> anchors, bool isClosed = false, PathSpace space = PathSpace::xyz);
    explicit BezierPath(std::span<const Vec2> anchors, bool isClosed = false, PathSpace space = PathSpace::xy);
    BezierPath(std::span<const Vec2> anchors, PathSpace space, bool isClosed = false);
    explicit BezierPath(std::span<const Handle<Transform>> anchors, bool isClosed = false,
                        PathSpace space = PathSpace::xyz);

    Vec3 operator[](int i) const { return GetPoint(i); }
    Vec3 GetPoint(int i) const { return points.at(i); }
    int NumPoints() const { return static_cast<int>(points.size()); }
    int NumAnchorPoints() const { return (NumPoints() + (isClosed ? 0 : 2)) / 3; }
    int NumSegments() const { return NumPoints() / 3; }
    /// The index is clamped to the segments there are.
    BezierSegment GetPointsInSegment(int segmentIndex) const;
    /// Wraps a point index that has run off either end.
    int LoopIndex(int i) const { return (i + NumPoints()) % NumPoints(); }

    /// The box of the curve itself, not of its controls; local space.
    Bounds PathBounds() const;
    Bounds CalculateBoundsWithTransform(const Transform& transform) const;

    bool IsClosed() const { return isClosed; }
    void SetIsClosed(bool closed);
    PathSpace Space() const { return space; }
    /// Flattening a 3D path keeps its two widest axes.
    void SetSpace(PathSpace newSpace);
    ControlMode ControlPointMode() const { return controlMode; }
    /// Only a switch to `Automatic` moves points, and only that raises `OnModified`.
    void SetControlPointMode(ControlMode mode);
    /// The reach of automatic controls, as a fraction of the distance to the neighbouring anchor; at least 0.01.
    float AutoControlLength() const { return autoControlLength; }
    void SetAutoControlLength(float length);

    bool FlipNormals() const { return flipNormals; }
    void SetFlipNormals(bool flip);
    /// Roll of the normals along the whole path, degrees.
    float GlobalNormalsAngle() const { return globalNormalsAngle; }
    void SetGlobalNormalsAngle(float angle);
    /// Extra roll at one anchor, degrees.
    float GetAnchorNormalAngle(int anchorIndex) const;
    void SetAnchorNormalAngle(int anchorIndex, float angle);
    void ResetNormalAngles();

    /// Stores a point as it is, whatever the control mode and the space.
    void SetPoint(int i, Vec3 localPosition, bool suppressPathModifiedEvent = false);
    /// Moves a point within the path's space, and its neighbours as the control mode demands.
    void MovePoint(int i, Vec3 position, bool suppressPathModifiedEvent = false);
    /// Open paths only.
    void AddSegmentToEnd(Vec3 anchor);
    /// Open paths only.
    void AddSegmentToStart(Vec3 anchor);
    /// Inserts `anchor` at time `splitTime` of a segment. With an anchor on the curve, the curve keeps its shape
    /// (except in `Automatic` mode).
    void SplitSegment(Vec3 anchor, int segmentIndex, float splitTime);
    /// Removes the anchor at this point index, unless that would leave an open path no segment or a closed one just
    /// one.
    void DeleteSegment(int anchorIndex);
    void NotifyPathModified();

    // These place controls as `Automatic` mode does, whatever the mode, and raise nothing. They take point indices.
    void AutoSetAnchorControlPoints(int anchorIndex);
    /// Those of an anchor, of its two neighbours and of the ends.
    void AutoSetAllAffectedControlPoints(int anchorIndex);
    void AutoSetAllControlPoints();
    /// Open paths only.
    void AutoSetStartAndEndControls();

    /// A number that stays with a point while others come and go; -1 for an index outside the path.
    int GetPointId(int i) const;
    /// -1 when no point has this identifier.
    int GetPointIndexById(int id) const;

private:
    void UpdateClosedState();
    void UpdateToNewPathSpace(PathSpace previous);
    void UpdateBounds() const;
    void EnsurePointIdList();
    void FinishEdit(bool suppressPathModifiedEvent);

    bool HasPoint(int i) const { return isClosed || (i >= 0 && i < NumPoints()); }
    Vec3 ControlOpposite(int controlIndex, int anchorIndex, Vec3 towards) const;
    void InsertPoints(int index, std::initializer_list<Vec3> added);
    void RemovePoints(int index, int count);
    void AlignOppositeControl(int controlIndex);

    std::vector<Vec3> points;
    bool isClosed = false;
    PathSpace space = PathSpace::xyz;
    ControlMode controlMode = ControlMode::Aligned;
    float autoControlLength = 0.3f;
    mutable bool boundsUpToDate = false;
    mutable Bounds bounds;
    std::vector<float> perAnchorNormalsAngle{0, 0};  ///< degrees
    float globalNormalsAngle = 0;                    ///< degrees
    bool flipNormals = false;
    std::vector<int> pointIds;  ///< parallel to `points`
    int nextPointId = 0;
};

}  // namespace vantrel::Dorvan
