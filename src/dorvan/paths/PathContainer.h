#pragma once

#include <optional>

#include "dorvan/paths/PathContainerData.h"
#include "engine/scene/Component.h"

namespace vantrel::Dorvan {

class GlobalDisplaySettings;

/// Holds the authored paths of an object, one of them active, and samples them on demand.
///
/// A new container gets a default path when it is first used; only `PathCount` leaves it untouched.
/// `PathContainerData` says how long the paths that it hands out hold.
class PathContainer : public Component {
public:
    Event<> pathUpdated;  ///< raised after every edit
    Handle<GlobalDisplaySettings> globalEditorDisplaySettings;

    /// The active path, sampled; null once every path has been removed.
    std::shared_ptr<const VertexPath> path() { return EditorData().GetVertexPath(&transform()); }
    /// The index is clamped.
    std::shared_ptr<const VertexPath> GetVertexPath(int index) {
        return EditorData().GetVertexPath(&transform(), index);
    }

    BezierPath* bezierPath() { return EditorData().bezierPath(); }
    void SetBezierPath(const BezierPath& path) { EditorData().SetBezierPath(path); }
    /// Null for an index outside the list.
    BezierPath* GetBezierPath(int index) { return EditorData().GetBezierPath(index); }
    std::vector<BezierPath*> BezierPaths() { return EditorData().BezierPaths(); }

    int PathCount() const { return editorData ? editorData->PathCount() : 0; }
    int ActivePathIndex() { return EditorData().ActivePathIndex(); }
    void SetActivePathIndex(int index) { EditorData().SetActivePathIndex(index); }

    /// Appends a default path and makes it the active one.
    BezierPath& AddNewBezierPath(Vec3 centre, bool in2DMode = false);
    void RemoveBezierPath(int index);

    PathContainerData& EditorData();
    void InitializeEditorData(bool in2DMode);
    void TriggerPathUpdate() { pathUpdated.Raise(); }

private:
    std::optional<PathContainerData> editorData;  ///< absent until initialised
};

}  // namespace vantrel::Dorvan
