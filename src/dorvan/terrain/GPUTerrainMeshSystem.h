#pragma once

#include "dorvan/cache/CachingComponent.h"
#include "dorvan/terrain/TerrainGrid.h"
#include "engine/core/Owned.h"

namespace vantrel {
class ComputeBuffer;
class ComputeShader;
class Material;
class Mesh;
class MeshCollider;
class RenderTexture;
}  // namespace vantrel

namespace vantrel::Dorvan {

class GlobalShaderVariables;
class GPUTerrainGenerator;

/// Bakes the height map into the ground that the player sees and drives on: a grid mesh, computed on the GPU and read
/// back, and a coarser collision mesh. Its object has a mesh filter, a mesh renderer and a mesh collider, and is
/// neither turned nor scaled.
class GPUTerrainMeshSystem : public CachingComponent {
public:
    using VertexData = TerrainGrid::VertexData;

    Handle<ComputeShader> bakerShader;  ///< without it nothing is baked
    Handle<Material> terrainMaterial;
    float vertexDensity = 1;     ///< vertices per metre, 0.1..10
    float meshHeightOffset = 0;  ///< m
    bool generateCollider = true;
    int colliderLOD = 2;                   ///< the collider takes every n-th vertex, 1..8
    bool useMaterialPropertyBlock = true;  ///< off: the maps are set on the shared material, for all its users

    /// Gives the material its maps, then adopts the cached meshes or bakes new ones over the area that stamps cover.
    /// Unless `forceImmediate`, they arrive some frames later, and the request is refused while another is under way.
    void UpdateMesh(const Handle<GPUTerrainGenerator>& gen, const Handle<RenderTexture>& heightTex,
                    const Handle<RenderTexture>& normalTex, const Handle<RenderTexture>& detailTex, float heightScale,
                    bool buildCollider, bool forceImmediate, bool ignoreRuntimeCache);
    bool IsAsyncPending() const { return isComputePending; }

    /// Destroys the cached meshes of all terrains.
    static void ClearRuntimeCache();

private:
    struct Bake {
        TerrainGrid grid;
        bool buildCollider = false;
        int generation = 0;
    };

    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }

    void SetMaterialInputs(const Handle<RenderTexture>& heightTex, const Handle<RenderTexture>& detailTex) const;
    /// The collider to fill, or none.
    Handle<MeshCollider> WantedCollider(bool buildCollider) const;
    bool TryAdoptFromCache(bool buildCollider);
    void EnsureVisualMesh();
    void Release();

    void Dispatch(const TerrainGrid& grid, const Handle<RenderTexture>& heightTex,
                  const Handle<RenderTexture>& normalTex, float heightScale);
    void PrepareBuffers(const TerrainGrid& grid);
    void ReadVerticesAsync(const Bake& bake);
    void ReadIndicesAsync(const Bake& bake, std::vector<VertexData> vertices);
    void ApplyGeometry(const Bake& bake, const std::vector<VertexData>& vertices, std::vector<uint32_t> indices);
    void BakeCollisionMesh(MeshCollider& collider, MeshData geometry);

    Handle<GPUTerrainGenerator> generator;  ///< the one that last asked for a bake
    Handle<GlobalShaderVariables> palette;
    Transient<Handle<Mesh>> visualMesh;
    Transient<Handle<Mesh>> collisionMesh;
    Owned<ComputeBuffer> meshBuffer;
    Owned<ComputeBuffer> indexBuffer;
    bool isComputePending = false;
    int dispatchGeneration = 0;  ///< a read-back of any other generation is stale
};

}  // namespace vantrel::Dorvan
