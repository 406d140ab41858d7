#pragma once

#include <string>
#include <vector>

#include "dorvan/cache/LevelCacheKey.h"
#include "dorvan/scatter/MergedOutput.h"
#include "engine/math/Geometry.h"

namespace vantrel {
class RenderTexture;
}

namespace vantrel::Dorvan {

class GPUTerrainDetailPass;
class GPUTerrainGrassSystem;
class GPUTerrainHeightPass;
class GPUTerrainHybridScatterer;
class GPUTerrainMeshSystem;
class GPUTerrainObjectPlacer;
class GPUTerrainPathScatterer;
class GPUTerrainRendererCombiner;
struct SingleMeshMergeEntry;

namespace Consolidation {
struct Input;
}

/// The root of one piece of procedural terrain. It owns a box on the world's axes, and decides when and in what order
/// the passes that fill it run. It only refers to them: each is a component with a life of its own.
///
/// In the game it builds once, inside `Initialize`, and is ready when the scatter has been consolidated.
class GPUTerrainGenerator : public Component, public IRuntimeCacheKeyProvider, public GeneratorMergeEvents {
public:
    /// What a run rebuilds. Each step brings the later ones with it: detail map, height and normal maps, visuals.
    enum class DirtyType { None = 0, Detail = 1, Height = 2, Visuals = 4, All = 7 };
    enum class StaticBatchingStrategy { None, EngineStaticBatching, SingleMeshMerge };

    bool autoUpdate = true;         ///< when off, changes made outside play mode are ignored
    Vec3 boundsOffset;              ///< from the object to the box's centre, on the world's axes, m
    Vec3 boundsSize{100, 20, 100};  ///< m; y is the range of the height map

    Handle<GPUTerrainDetailPass> detailPass;
    Handle<GPUTerrainHeightPass> heightPass;  ///< without it the pipeline does nothing
    std::vector<Handle<GPUTerrainMeshSystem>> meshPasses;
    std::vector<Handle<GPUTerrainHybridScatterer>> scatterers;
    std::vector<Handle<GPUTerrainGrassSystem>> grassSystems;
    std::vector<Handle<GPUTerrainPathScatterer>> pathScatterers;
    std::vector<Handle<GPUTerrainObjectPlacer>> placers;  ///< for authoring tools; placers subscribe by themselves
    std::vector<Handle<GPUTerrainRendererCombiner>> rendererCombiners;

    StaticBatchingStrategy staticBatchingStrategy = StaticBatchingStrategy::EngineStaticBatching;
    float singleMeshMergeSliceLengthZ = 75;  ///< along local z, m; 0 or less turns slicing off
    bool useSingleMeshMergeRuntimeCache = true;
    std::string runtimeCacheGuid;

    /// Raised at the end of every run, with the flags that ran.
    Event<DirtyType> OnGenerationComplete;

    Vec3 WorldBoundsCenter() const { return transform().Position() + boundsOffset; }
    Bounds WorldBounds() const { return Bounds::CenterSize(WorldBoundsCenter(), boundsSize); }

    /// The level-start build: evicts other levels from the caches, then generates or adopts the terrain. The mesh and
    /// its collider exist when it returns. Does nothing outside play mode, or when nothing is dirty.
    void Initialize();
    /// No read-back or deferred combine of the build is outstanding.
    bool IsCoreReady() const;
    /// The terrain, the consolidated scatter and the combined renderers are all in place.
    bool IsReady() const;
    /// Ends when `IsReady`, or with a warning after that much real time.
    Routine WaitForReady(float timeoutSeconds);

    /// Runs the whole pipeline now, without eviction or consolidation.
    void ForceGenerate() { ExecutePipeline(DirtyType::All); }
    /// Records what has to be rebuilt.
    void NotifyDirty(DirtyType flags);
    /// Rebuilds what has been recorded.
    void ProcessDirtyFlags();
    /// Fills the references to the passes from this object and its descendants.
    void AutoPopulate();

    /// The two consolidations of the scatter. Each runs only while playing, and once a build unless it is reset.
    void CombineStaticBatches();
    void MergeIntoSingleMeshes();
    Routine CombineStaticBatchesAfterReady();
    Routine MergeIntoSingleMeshesAfterReady();
    void ResetStaticBatching() { staticBatchingDone = false; }
    void ResetSingleMeshMerge() { singleMeshMergeDone = false; }
    /// The objects that `MergeIntoSingleMeshes` has put in the place of the scatterers'.
    const std::vector<Handle<SceneObject>>& MergedSingleRoots() const { return mergedSingleRoots.Roots(); }

    const std::string& RuntimeCacheGuid() const override { return runtimeCacheGuid; }
    int ExecutionOrder() const override { return -100; }

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnEdited() override { NotifyDirty(DirtyType::All); }
    void OnDrawAids(bool selected) override;

    void OnHeightPassUpdated() { NotifyDirty(DirtyType::Height); }
    void OnDetailPassUpdated() { NotifyDirty(DirtyType::Detail); }

    void InitializeRuntime();
    void ExecutePipeline(DirtyType flags, bool forceImmediateVisuals = false);
    Handle<RenderTexture> UpdateDetailMap(DirtyType flags);
    void UpdateVisuals(const Handle<RenderTexture>& detailMap, bool forceImmediate);
    Routine WaitForCoreReady();
    Routine FinalizeAfterCoreReady();
    SingleMeshMergeEntry AdoptOrMerge(const std::vector<Consolidation::Input>& inputs) const;
    void ReleaseSingleMeshMergedRoots();
    void RunRendererCombiners();

    DirtyType pendingDirtyFlags = DirtyType::None;
    bool updateScheduled = false;  ///< a build is owed
    bool postGenerationFinalizationDone = true;
    bool staticBatchingDone = false;
    bool singleMeshMergeDone = false;
    Transient<MergedOutput> mergedSingleRoots;
};

using DirtyType = GPUTerrainGenerator::DirtyType;

constexpr DirtyType operator|(DirtyType a, DirtyType b) {
    return static_cast<DirtyType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasAny(DirtyType flags, DirtyType wanted) {
    return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

/// Whether a run with these flags renders the height and normal maps again.
constexpr bool ChangesMaps(DirtyType flags) {
    return HasAny(flags, DirtyType::Detail | DirtyType::Height);
}

}  // namespace vantrel::Dorvan
