#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Owned.h"
#include "engine/gfx/MeshData.h"
#include "engine/gfx/Renderer.h"

namespace vantrel {

class Mesh;

/// An open sea: a dense grid in a coarse ring, on a child object. It follows the camera in steps of one dense cell, so
/// that the vertices which the waves move keep their places in the world.
class SeaWaterPlane : public Component {
public:
    /// Decides from a cell's centre (x, z) whether it gets triangles.
    using IncludeCell = std::function<bool(Vec2 centre)>;

    struct OuterLayout {
        float size = 0;
        float cellSize = 0;
    };

    static constexpr std::string_view RootName = "_SeaWaterPlaneVisuals";
    static constexpr float BoundsHeight = 256;  ///< m

    Handle<Transform> followTarget;  ///< by default the main camera
    bool useTransformYAsWaterLevel = true;
    float waterLevel = 0;  ///< world y, otherwise
    Handle<Material> material;
    bool receiveShadows = false;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::Off;
    float innerSize = 128;           ///< side of the dense square, m; at least 1 is used
    float targetOuterSize = 512;     ///< side of the whole, m
    float targetInnerCellSize = 1;   ///< m; at least 0.1 is used
    float targetOuterCellSize = 10;  ///< m; at least 0.1 is used

    void Rebuild();
    void UpdateVisualPosition(bool force);
    int ComputeSettingsHash() const;
    Owned<Mesh> BuildWaterMesh() const;
    void ReleaseGeneratedObjects();
    Vec3 GetFollowPosition() const;

    /// The cell size nearest to the target that divides `size` exactly.
    static float ResolveCellSize(float size, float targetCellSize);
    /// A coarse grid with whole cells on every side of the dense square.
    static OuterLayout ResolveOuterLayout(float innerSize, float targetOuterSize, float targetOuterCellSize);
    /// The grid lines of one axis, centred on 0.
    static std::vector<float> BuildUniformAxisCoordinates(float size, float cellSize);
    /// Answers the index of the first vertex added.
    static uint32_t AddGridVertices(MeshData& mesh, const std::vector<float>& coordinates);
    static void AddGridIndices(MeshData& mesh, uint32_t firstVertex, const std::vector<float>& coordinates,
                               const IncludeCell& filter = {});

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { ReleaseGeneratedObjects(); }
    void OnEdited() override;

    float InnerSize() const { return std::max(innerSize, 1.0f); }

    Transient<Handle<SceneObject>> visualRoot;
    Owned<Mesh> mesh;
    Vec3 lastCenter;  ///< world space
    int lastSettingsHash = 0;
};

}  // namespace vantrel
