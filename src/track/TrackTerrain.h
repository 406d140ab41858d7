#pragma once

#include "dorvan/cache/CachingComponent.h"
#include "engine/math/Curve.h"
#include "track/TrackSceneTool.h"

namespace vantrel {

class Mesh;
class MeshFilter;

/// A strip of noise-shaped ground that follows the whole track. Levels use it as a height stamp: the level root
/// deactivates it once the terrain has been generated.
class TrackTerrain : public Dorvan::Caching<TrackSceneTool> {
public:
    float cellSize = 5;            ///< along and across, m
    float width = 10;              ///< centred on the path, m
    float height = 3;              ///< m; each octave adds about half of it
    float noiseFrequency = 0.15f;  ///< of the first octave, 1/m
    int noiseOctaves = 4;
    Curve heightCurve;  ///< height factor from the centre line (0) to the edges (1)
    int seed = 0;

    Transient<Handle<Mesh>> mesh;  ///< the one last built or adopted; UV channel 0 holds track (x, z)

    /// Adopts the cached mesh or builds one. Does nothing without a track or a mesh filter.
    void UpdateTrackMeshes();
    void UpdateTrackTerrain() { UpdateTrackMeshes(); }
    /// The point of the ground at the x and z of `pos`, in track coordinates.
    Vec3 GetPosAtXZPos(Vec3 pos) const;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnChildrenChanged() override { UpdateTrackTerrain(); }
    void OnTrackUpdated() override { UpdateTrackTerrain(); }

    Handle<Mesh> BuildMesh(Track& road) const;

    Handle<MeshFilter> mf;
};

}  // namespace vantrel
