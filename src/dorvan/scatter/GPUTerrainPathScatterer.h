#pragma once

#include "dorvan/cache/CachingComponent.h"
#include "dorvan/scatter/ScatterCaches.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"

namespace vantrel::Dorvan {

class GPUTerrainSurfaceQuery;
class PathContainer;
class VertexPath;

/// Stands copies of a template on the terrain, at even steps along every path of a container and facing along it.
/// While playing, they give way a frame later to one merged mesh and bare colliders.
///
/// All its children are its own: each generation destroys them.
class GPUTerrainPathScatterer : public CachingComponent, public PathScattererEvents {
public:
    using PhysicsInstance = PathScatterEntry::PhysInstance;

    Handle<GPUTerrainGenerator> generator;  ///< the nearest one above when left empty
    Handle<PathContainer> pathContainer;    ///< the one on this object when left empty
    Handle<SceneObject> prefab;
    Handle<Material> sharedMaterial;
    ScattererShadowSource shadowSource = ScattererShadowSource::StaticShadowMap;
    bool contributeToDepthBuffer = false;  ///< the merged renderer casts real-time shadows

    float spacing = 5;            ///< in the path's local units
    float startOffset = 0;        ///< distance of the first copy
    float heightOffset = 0;       ///< above the terrain, m
    float alignmentStrength = 0;  ///< 0 upright, 1 along the terrain's normal
    Vec3 localRotation;           ///< of every copy; Euler degrees

    bool autoUpdate = true;  ///< outside play mode, follow changes of the paths and the terrain
    bool generateColliders = false;
    int maxPhysicsCount = 2000;

    /// The level-start build.
    void InitializeRuntime() { GenerateInternal(); }
    void QueueGeneration() { GenerateInternal(); }
    /// While playing, merges the copies without waiting for the next frame.
    void CombineNow();

    bool IsCombinePending() const { return combining.IsRunning(); }
    const std::vector<Handle<SceneObject>>& CombinedRoots() const { return output.Roots(); }
    const std::vector<Handle<SceneObject>>& PhysicsRoots() const { return physicsRoots; }
    ShadowCastingMode DepthBufferShadowCastingMode() const {
        return DepthBufferShadowCastingModeFor(contributeToDepthBuffer);
    }

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ReleaseOutput(); }
    void OnEdited() override;
    void OnPathUpdated();
    void OnTerrainRegenerated(DirtyType flags);
    void Unsubscribe();

    void GenerateInternal();
    bool TryAdoptFromCache();
    void SpawnAlong(const VertexPath& path, const GPUTerrainSurfaceQuery& surface);
    Quat Orientation(const Vec3& pathDirection, const Vec3& groundNormal) const;
    void SpawnInstance(const Vec3& position, const Quat& rotation);

    Routine CombineDeferred();
    void CombineSpawnedMeshes();
    std::vector<CombineInstance> CollectSpawnedMeshes() const;
    void Present(const Handle<Mesh>& combinedMesh);
    void GeneratePhysicsInternal();
    void ReleaseOutput();
    void Clear();

    Transient<std::vector<Handle<SceneObject>>> spawnedObjects;
    Transient<MergedOutput> output;
    Transient<std::vector<Handle<SceneObject>>> physicsRoots;
    Transient<std::vector<PhysicsInstance>> physicsInstances;
    Routine combining;
};

}  // namespace vantrel::Dorvan
