#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "dorvan/paths/BezierPath.h"
#include "dorvan/paths/VertexPath.h"

namespace vantrel::Dorvan {

/// What authoring tools show of a path container. The game reads none of it.
struct PathDisplayOptions {
    bool showTransformTool = true;
    bool showPathBounds = false;
    bool showPerSegmentBounds = false;
    bool displayAnchorPoints = true;
    bool displayControlPoints = true;
    float bezierHandleScale = 1;
    bool globalDisplaySettingsFoldout = false;
    bool keepConstantHandleSize = false;
    bool showNormalsInVertexMode = false;
    bool showBezierPathInVertexMode = false;
    bool showDisplayOptions = false;
    bool showPathOptions = true;
    bool showVertexPathDisplayOptions = false;
    bool showVertexPathOptions = true;
    bool showNormals = false;
    bool showNormalsHelpInfo = false;
    int tabIndex = 0;
};

/// The record behind a `PathContainer`: its Bezier paths, the sampled path of each, and the welds between them.
///
/// A pointer to a Bezier path holds until that path is removed or replaced. A sampled path is made on demand and handed
/// out again until an edit outdates it; whoever still holds it then has the path as it was.
class PathContainerData : public PathDisplayOptions {
public:
    struct WeldedPoint {
        int pathIndex = 0;
        int pointId = 0;  ///< see `BezierPath::GetPointId`

        bool operator==(const WeldedPoint&) const = default;
    };

    /// Points of different paths that authoring tools move as one.
    struct WeldGroup {
        std::vector<WeldedPoint> points;
    };

    Event<> bezierOrVertexPathModified;  ///< a path, the active index or the sampling has changed
    Event<> bezierCreated;               ///< a path was added or replaced

    float vertexPathMaxAngleError = 0.3f;      ///< degrees; follow a change with `VertexPathSettingsChanged`
    float vertexPathMinVertexSpacing = 0.01f;  ///< local units; likewise
    std::optional<BezierPath> singlePath;      ///< becomes the first path of a record that is initialised without any

    PathContainerData() = default;
    PathContainerData(const PathContainerData& original);
    PathContainerData& operator=(const PathContainerData&) = delete;
    ~PathContainerData() = default;

    /// Gives an empty record its first path, and outdates the sampled ones.
    void Initialize(bool defaultIs2D);
    void EnsurePathsInitialized(bool defaultIs2D);

    int PathCount() const { return static_cast<int>(slots.size()); }
    int ActivePathIndex() const { return activePathIndex; }
    /// The index is clamped to the paths there are.
    void SetActivePathIndex(int index);

    /// The active path; null when there is none.
    BezierPath* bezierPath() const { return GetBezierPath(activePathIndex); }
    /// Replaces the active path, or becomes the first.
    void SetBezierPath(const BezierPath& path);
    /// Null for an index outside the list.
    BezierPath* GetBezierPath(int index) const;
    std::vector<BezierPath*> BezierPaths() const;

    /// Appends a default path and makes it the active one.
    BezierPath& AddBezierPath(Vec3 centre, bool defaultIs2D = false);
    /// Replaces the active path by a default one.
    void ResetBezierPath(Vec3 centre, bool defaultIs2D = false);
    void RemoveBezierPath(int index);

    /// Null without paths; the index is clamped. `transform` counts only for the call that samples the path.
    std::shared_ptr<const VertexPath> GetVertexPath(const Handle<Transform>& transform, int pathIndex);
    std::shared_ptr<const VertexPath> GetVertexPath(const Handle<Transform>& transform) {
        return GetVertexPath(transform, activePathIndex);
    }
    /// Has nothing to do: a path brings the place for its sampled form with it, and takes it away again.
    void EnsureVertexPathListsSize() {}
    void InvalidateVertexPath(int index);
    void InvalidateAllVertexPaths();

    // Notices from authoring tools. Each outdates the sampled paths and raises `bezierOrVertexPathModified`.
    void BezierPathEdited();
    void PathTransformed() { BezierPathEdited(); }
    void VertexPathSettingsChanged() { BezierPathEdited(); }
    void PathModifiedByUndo() { BezierPathEdited(); }

    std::vector<WeldGroup>& WeldGroups() { return weldGroups; }
    /// The first group that holds the point, or null.
    WeldGroup* GetWeldGroupFor(int pathIndex, int pointId);
    void RemoveWeldGroupsContaining(int pathIndex, int pointId);
    /// Drops the welds of a path, renumbers those of later paths, and discards groups that join nothing any more.
    void HandlePathRemovedForWelds(int removedPathIndex);

private:
    struct Slot {
        std::unique_ptr<BezierPath> bezier;
        Subscription edits;
        std::shared_ptr<const VertexPath> sampled;  ///< null while out of date
    };

    Slot MakeSlot(const BezierPath& path);
    int ClampIndex(int index) const { return std::max(0, std::min(index, PathCount() - 1)); }
    void AnnounceNewPath();

    std::vector<Slot> slots;
    int activePathIndex = 0;
    std::vector<WeldGroup> weldGroups;
};

}  // namespace vantrel::Dorvan
