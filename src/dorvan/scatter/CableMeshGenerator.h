#pragma once

#include <optional>

#include "engine/core/Owned.h"
#include "engine/gfx/MeshData.h"
#include "engine/scene/Component.h"

namespace vantrel {
class Mesh;
}

namespace vantrel::Dorvan {

/// A tube that sags from point to point: a power line, a rope between posts. The material is authored on the renderer.
/// While it is enabled its own mesh takes the place of the filter's, which it never changes.
class CableMeshGenerator : public Component {
public:
    std::vector<Handle<Transform>> cablePoints;  ///< a span with an empty end is left out
    float radius = 0.1f;                         ///< local units
    int radialSegments = 8;
    float sagAmplitude = 1;            ///< at the middle of each span, m
    Vec3 sagDirection = kDown;         ///< world space
    float targetSegmentLength = 0.5f;  ///< m
    bool updateAtRuntime = false;
    bool updateInEditMode = true;

    void GenerateMesh();

private:
    struct Buffers {
        std::vector<Vec3> curvePoints;  ///< local space
        Owned<Mesh> mesh;
        std::optional<int32_t> lastBuildHash;  ///< none while a rebuild is due
    };

    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override { GenerateMesh(); }
    void OnFrame() override;
    void OnDisable() override;
    void OnEdited() override { built.lastBuildHash.reset(); }

    void SetUp();
    int32_t BuildHash() const;
    void TraceCurve();
    void WriteTube(MeshData& tube) const;

    Transient<Buffers> built;
    /// What the filter showed before. Both are copied with the component: a copy of a cable that is enabled shows the
    /// original's mesh, which is not the one to give back.
    Handle<Mesh> authoredMesh;
    bool showsBuiltMesh = false;
};

}  // namespace vantrel::Dorvan
