#pragma once

#include "dorvan/terrain/GPUTerrainGenerator.h"

namespace vantrel::Dorvan {

class GPUTerrainSurfaceQuery;

/// Keeps one hand-placed object resting on the terrain. It keeps its x and z, and is left alone where there is none.
class GPUTerrainObjectPlacer : public Component {
public:
    Handle<GPUTerrainGenerator> generator;  ///< the nearest one above when left empty
    float heightOffset = 0;                 ///< m
    float alignmentStrength = 1;            ///< 0 stands upright, 1 square to the slope
    Vec3 localRotation;                     ///< Euler angles within the tilted frame, degrees
    bool liveUpdateInEditor = true;         ///< outside play mode, follows the object as it is moved

    /// False when there is no terrain at the object's position.
    bool SnapToTerrain();
    /// Refreshes the surface query, and snaps.
    void InitializeRuntime();
    void OnPipelineUpdated(DirtyType flags);

private:
    struct Footing {
        float height = 0;
        Quat tilt;
    };

    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnEdited() override;

    void ResolveLinks();
    std::optional<Footing> FindFooting() const;

    Handle<GPUTerrainSurfaceQuery> surfaceQuery;
};

}  // namespace vantrel::Dorvan
