/*
 * Gives the terrain's renderer its map inputs and its mesh, which is either adopted from the cache
 * or baked by a compute shader from the height and normal maps. UpdateMesh binds the inputs, tries
 * the cache and only then dispatches a bake, whose geometry is read back at once or
 * asynchronously. Each dispatch gets a new number, and Release moves the number on too, so a late
 * result can be told from a current one. Meshes may be shared with the cache, so they are
 * destroyed only through it.
 */
#include "dorvan/terrain/GPUTerrainMeshSystem.h"

#include "dorvan/cache/GPUTerrainCache.h"
#include "dorvan/terrain/GPUTerrainDetailPass.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "dorvan/terrain/GPUTerrainHeightPass.h"
#include "engine/gfx/ComputeShader.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/physics/Collider.h"

namespace vantrel::Dorvan {

void GPUTerrainMeshSystem::OnEnable() {
    isComputePending = false;  // a copy does not receive its original's read-back
    if (!generator || !generator->heightPass || !generator->heightPass->HeightBase()) return;
    SetMaterialInputs(generator->heightPass->HeightBase(),
                      generator->detailPass ? generator->detailPass->OutputTexture() : nullptr);
}

void GPUTerrainMeshSystem::UpdateMesh(const Handle<GPUTerrainGenerator>& gen, const Handle<RenderTexture>& heightTex,
                                      const Handle<RenderTexture>& normalTex, const Handle<RenderTexture>& detailTex,
                                      float heightScale, bool buildCollider, bool forceImmediate,
                                      bool ignoreRuntimeCache) {
    generator = gen;
    // Bound before the early returns, so the material gets the current maps even when the mesh is
    // adopted or nothing is baked.
    SetMaterialInputs(heightTex, detailTex);
    if (!generator || !generator->heightPass) return;
    if (!ignoreRuntimeCache && TryAdoptFromCache(buildCollider)) return;
    if (!generator->heightPass->HasActiveGeometry()) return;

    EnsureVisualMesh();
    if (!bakerShader || !heightTex || (isComputePending && !forceImmediate)) return;

    const TerrainGrid grid = TerrainGrid::Covering(generator->heightPass->CalculatedBounds().Size(), vertexDensity);
    Dispatch(grid, heightTex, normalTex, heightScale);
    // A forced bake may overtake a read-back still pending; the new number marks this one as the
    // latest.
    const Bake bake{grid, buildCollider, ++dispatchGeneration};
    isComputePending = !forceImmediate;
    if (forceImmediate) {
        ApplyGeometry(bake, meshBuffer->GetData<VertexData>(), indexBuffer->GetData<uint32_t>());
    } else {
        ReadVerticesAsync(bake);
    }
}

void GPUTerrainMeshSystem::SetMaterialInputs(const Handle<RenderTexture>& heightTex,
                                             const Handle<RenderTexture>& detailTex) const {
    const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer || !terrainMaterial) return;
    renderer->SetSharedMaterial(terrainMaterial);
    if (!useMaterialPropertyBlock) renderer->properties.Clear();

    // Without the property block the values go into the shared material itself, so other renderers
    // using it see them too, and the height map is not bound.
    PropertyBlock& inputs = useMaterialPropertyBlock ? renderer->properties : *terrainMaterial;
    if (detailTex) inputs.SetTexture("_SDFTex", detailTex);
    if (heightTex && useMaterialPropertyBlock) inputs.SetTexture("_HeightMap", heightTex);
    if (!generator) return;
    const Vec3 center = generator->WorldBoundsCenter();
    inputs.SetVector("_SDFCenterXZ", Vec4(center.x, center.z, 0, 0));
    inputs.SetVector("_SDFSizeXZ", Vec4(generator->boundsSize.x, generator->boundsSize.z, 0, 0));
}

Handle<MeshCollider> GPUTerrainMeshSystem::WantedCollider(bool buildCollider) const {
    return buildCollider && generateCollider ? GetComponent<MeshCollider>() : nullptr;
}

bool GPUTerrainMeshSystem::TryAdoptFromCache(bool buildCollider) {
    const auto entry = GPUTerrainCache::TryGet(ActiveCacheKey());
    const Handle<MeshCollider> collider = WantedCollider(buildCollider);
    // An entry stored without a collision mesh counts as a miss when a collider is wanted, so the
    // bake goes ahead and can supply one.
    if (!entry || (collider && !entry->collisionMesh)) return false;

    GPUTerrainCache::DestroyUnlessManaged(visualMesh);
    visualMesh = entry->visualMesh;
    // With an adopted mesh in the handle this only points the filter at it.
    EnsureVisualMesh();
    if (collider) {
        GPUTerrainCache::DestroyUnlessManaged(collisionMesh);
        collisionMesh = entry->collisionMesh;
        collider->SetSharedMesh(collisionMesh);
    }
    return true;
}

void GPUTerrainMeshSystem::EnsureVisualMesh() {
    if (!visualMesh) {
        visualMesh = CreateOwned<Mesh>(MeshData(), "GPUTerrain_Visual").Release();
        visualMesh->dynamic = true;
    }
    if (const Handle<MeshFilter> filter = GetComponent<MeshFilter>()) filter->sharedMesh = visualMesh;
}

void GPUTerrainMeshSystem::Release() {
    isComputePending = false;
    // A read-back may still be on its way; its bake now carries an outdated number.
    ++dispatchGeneration;
    meshBuffer.Reset();
    indexBuffer.Reset();
    GPUTerrainCache::DestroyImmediateUnlessManaged(visualMesh);
    GPUTerrainCache::DestroyImmediateUnlessManaged(collisionMesh);
}

void GPUTerrainMeshSystem::ClearRuntimeCache() {
    // Takes no key, so the entries of other mesh systems go too.
    GPUTerrainCache::Clear();
}

}  // namespace vantrel::Dorvan
