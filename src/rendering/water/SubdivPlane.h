#pragma once

#include "engine/core/Owned.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Mesh;

/// Gives the mesh filter on its object a unit plane, divided so finely that its cells keep to a size under the object's
/// scale. It follows changes of both.
class SubdivPlane : public Component {
public:
    float maxCellWorldSize = 1;  ///< m; at least 0.01 is used
    int maxVerticesLimit = 65000;

    void GeneratePlane();
    void CleanUpMesh() { Destroy(generatedMesh.Release()); }

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override { GeneratePlane(); }
    void OnFrame() override;
    void OnDisable() override { CleanUpMesh(); }
    void OnEdited() override { GeneratePlane(); }

    /// Along x and z.
    Vec2i CellCounts() const;

    Owned<Mesh> generatedMesh;
    Vec3 lastScale;
    float lastCellSize = 0;
};

}  // namespace vantrel
