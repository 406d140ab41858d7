#pragma once

#include "dorvan/paths/PathContainer.h"

namespace vantrel::Dorvan {

/// Base of components that build something along a container's active path.
class PathSceneTool : public Component {
public:
    Event<> onDestroyed;
    Handle<PathContainer> pathContainer;
    bool autoUpdate = true;  ///< asks authoring tools to call `TriggerUpdate` after every edit

    void TriggerUpdate() { PathUpdated(); }

protected:
    std::shared_ptr<const VertexPath> path() const { return pathContainer->path(); }

    void OnDestroy() override { onDestroyed.Raise(); }

private:
    virtual void PathUpdated() = 0;
};

}  // namespace vantrel::Dorvan
