#pragma once

#include "dorvan/terrain/GPUTerrainDetailPass.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "dorvan/terrain/GPUTerrainHeightPass.h"
#include "dorvan/terrain/GPUTerrainMeshSystem.h"
#include "dorvan/terrain/GPUTerrainSurfaceQuery.h"
#include "dorvan/terrain/TerrainPalette.h"

namespace vantrel::Dorvan {

class GPUTerrainStampLayer;

/// A terrain's components, wired to each other and to the stock shaders, at resolutions that suit a whole level: two
/// height texels and three detail texels a metre, and a facet every three metres with a collider to match.
struct TerrainRig {
    Handle<GPUTerrainGenerator> generator;
    Handle<GPUTerrainHeightPass> heightPass;
    Handle<GPUTerrainDetailPass> detailPass;
    Handle<GPUTerrainSurfaceQuery> surfaceQuery;
    Handle<GPUTerrainMeshSystem> meshSystem;  ///< on a child named "Ground"

    /// Makes `root` a terrain that fills a box given in world space. It has no ground until stamps are added.
    static TerrainRig AddTo(SceneObject& root, const Bounds& box, const TerrainPalette& palette = {});

    /// Has the mesh on `object` shape the terrain, after the stamps added before. A missing filter or renderer is
    /// added.
    Handle<HeightmapStamp> AddStamp(SceneObject& object, StampMode mode = StampMode::Add) const;
    /// A further mesh of the same maps, on a new child: water or snow above the ground, say.
    Handle<GPUTerrainMeshSystem> AddMeshSystem(std::string name) const;
    /// Gives a stamp layer an ellipse with these diameters in x and z, turned about y by `yaw` degrees.
    static void AddMarker(GPUTerrainStampLayer& layer, const Vec3& position, const Vec2& diameters, float yaw = 0);
};

}  // namespace vantrel::Dorvan
