// The bake itself: running the kernels, reading them back and filling the meshes.
#include "dorvan/cache/GPUTerrainCache.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "dorvan/terrain/GPUTerrainHeightPass.h"
#include "dorvan/terrain/GPUTerrainMeshSystem.h"
#include "dorvan/terrain/GlobalShaderVariables.h"
#include "dorvan/terrain/TerrainMaps.h"
#include "engine/gfx/ComputeShader.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"

namespace vantrel::Dorvan {
namespace {

/// The least x and z, then the size in x and z.
Vec4 Footprint(const Bounds& box) {
    return {box.Min().x, box.Min().z, box.Size().x, box.Size().z};
}

// The count alone decides on reuse, which is enough because each buffer is requested with one
// fixed stride. A bake at an unchanged resolution keeps both buffers, old contents included.
void EnsureBuffer(Owned<ComputeBuffer>& buffer, int count, int stride) {
    if (!buffer || buffer->Count() != count) buffer = CreateOwned<ComputeBuffer>(count, stride);
}

// One stray index refuses the whole bake, since a mesh must not refer to a vertex it lacks.
// Indices count from zero, so with 9 vertices 8 passes and 9 is the first to fail.
bool CheckIndices(const TerrainGrid& grid, const std::vector<uint32_t>& indices) {
    const auto vertexCount = static_cast<uint32_t>(grid.VertexCount());
    const auto stray = std::ranges::find_if(indices, [vertexCount](uint32_t index) { return index >= vertexCount; });
    if (stray == indices.end()) return true;
    Log::Warning("[GPUTerrainMeshSystem] Dropping bake: index {} = {} >= vertCount {} (resX={}, resZ={})",
                 stray - indices.begin(), *stray, vertexCount, grid.resX, grid.resZ);
    return false;
}

}  // namespace

void GPUTerrainMeshSystem::PrepareBuffers(const TerrainGrid& grid) {
    EnsureBuffer(meshBuffer, grid.VertexCount(), sizeof(VertexData));
    EnsureBuffer(indexBuffer, grid.IndexCount(), sizeof(uint32_t));
    // Zeroes replace whatever an earlier bake left in a reused buffer. An entry that the index
    // kernel does not write then names vertex 0, not a leftover index that may lie beyond a
    // smaller grid.
    indexBuffer->SetData(std::vector<uint32_t>(grid.IndexCount()));
}

void GPUTerrainMeshSystem::Dispatch(const TerrainGrid& grid, const Handle<RenderTexture>& heightTex,
                                    const Handle<RenderTexture>& normalTex, float heightScale) {
    PrepareBuffers(grid);
    if (!palette) palette = SceneManager::FindFirst<GlobalShaderVariables>();
    if (palette) palette->PushToCompute(bakerShader);

    ComputeShader& baker = *bakerShader;
    baker.SetVector("_Resolution", Vec4(grid.resX, grid.resZ, 0, 0));
    // Both boxes go in as least x, least z, size x, size z: one from (-50, -20) to (150, 80)
    // arrives as (-50, -20, 200, 100).
    baker.SetVector("_ActiveBounds", Footprint(generator->heightPass->CalculatedBounds()));
    baker.SetVector("_GlobalBounds", Footprint(generator->WorldBounds()));
    baker.SetFloat("_CaptureBaseY", generator->WorldBounds().Min().y);
    baker.SetFloat("_HeightScale", heightScale);
    baker.SetFloat("_HeightOffset", meshHeightOffset);
    baker.SetVector("_LocalOrigin", transform().Position());
    baker.SetTexture("_HeightMap", heightTex);
    baker.SetTexture("_NormalMap", normalTex);
    baker.SetBuffer("_ResultBuffer", meshBuffer);
    baker.SetBuffer("_IndexBuffer", indexBuffer);
    for (const char* kernel : {"CSMain", "CSGenerateIndices"}) {
        baker.Dispatch(baker.FindKernel(kernel), ThreadGroupsFor(grid.resX), ThreadGroupsFor(grid.resZ));
    }
}

// Whatever makes a read-back stale also takes over the pending flag, so a stale one leaves it alone.
void GPUTerrainMeshSystem::ReadVerticesAsync(const Bake& bake) {
    // The callback runs later, so it holds a handle that can turn out empty and its own copy of
    // the bake. If generation 4 is read back after the counter has moved to 5, it stops at the
    // first check.
    meshBuffer->ReadAsync([self = Handle(this), bake](const Readback& vertices) {
        if (!self || self->dispatchGeneration != bake.generation) return;
        std::vector<VertexData> records = vertices.As<VertexData>();
        // A failed or short read ends the bake and clears the flag. A whole one keeps it set, so
        // the bake stays pending through the index read that follows.
        const bool whole = !vertices.hasError && std::ssize(records) == bake.grid.VertexCount();
        self->isComputePending = whole;
        if (whole) self->ReadIndicesAsync(bake, std::move(records));
    });
}

void GPUTerrainMeshSystem::ReadIndicesAsync(const Bake& bake, std::vector<VertexData> vertices) {
    // The vertices travel inside this callback until the indices arrive, so ApplyGeometry gets
    // both lists together. The generation is compared again because it can have moved on during
    // the second wait.
    indexBuffer->ReadAsync([self = Handle(this), bake, vertices = std::move(vertices)](const Readback& indices) {
        if (!self || self->dispatchGeneration != bake.generation) return;
        self->isComputePending = false;
        std::vector<uint32_t> records = indices.As<uint32_t>();
        if (!indices.hasError && std::ssize(records) == bake.grid.IndexCount()) {
            self->ApplyGeometry(bake, vertices, std::move(records));
        }
    });
}

void GPUTerrainMeshSystem::ApplyGeometry(const Bake& bake, const std::vector<VertexData>& vertices,
                                         std::vector<uint32_t> indices) {
    // These checks come before either mesh is touched, so a refused bake leaves the previous
    // geometry in place. The mesh or the filter can have gone during the read-back.
    if (!visualMesh || !GetComponent<MeshFilter>() || !CheckIndices(bake.grid, indices)) return;
    visualMesh->SetData(TerrainGrid::VisualGeometry(vertices, std::move(indices)));
    if (const Handle<MeshCollider> collider = WantedCollider(bake.buildCollider)) {
        BakeCollisionMesh(*collider, bake.grid.CollisionGeometry(vertices, colliderLOD));
    }
    GPUTerrainCache::Store(ActiveCacheKey(), {visualMesh, collisionMesh});
}

void GPUTerrainMeshSystem::BakeCollisionMesh(MeshCollider& collider, MeshData geometry) {
    // Release hands the mesh from its temporary owner to the member, so it outlives this
    // statement. Later bakes refill it instead of creating another.
    if (!collisionMesh) collisionMesh = CreateOwned<Mesh>(MeshData(), "GPUTerrain_Collider").Release();
    collisionMesh->SetData(std::move(geometry));
    // Cooking comes after the new data and before the assignment, so the physics data is built
    // from the new shape.
    Physics::CookMesh(*collisionMesh);
    // Assigning the mesh that it has already would not have the collider take the new shape at once.
    collider.SetSharedMesh(nullptr);
    collider.SetSharedMesh(collisionMesh);
}

}  // namespace vantrel::Dorvan
