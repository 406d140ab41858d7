#pragma once

#include "dorvan/cache/CachingComponent.h"
#include "dorvan/scatter/MaterialVariants.h"
#include "dorvan/scatter/MergeJob.h"
#include "dorvan/scatter/PlacementRules.h"
#include "dorvan/scatter/ScatterCaches.h"
#include "dorvan/scatter/VertexColorBake.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"

namespace vantrel {
class ComputeShader;
}

namespace vantrel::Dorvan {

class GPUTerrainDensityVolume;

/// Covers the density volumes below it with copies of up to four prototypes. The GPU decides where they stand; they are
/// then read back and merged into ordinary static meshes, one or a few a volume, and the first of them get colliders.
///
/// Its generator drives it. Children other than the volumes do not survive the building of the colliders.
class GPUTerrainHybridScatterer : public CachingComponent, public VertexColorSettings, public HybridScattererEvents {
public:
    using InstanceData = Dorvan::InstanceData;
    using PhysicsInstance = HybridScatterEntry::PhysInstance;
    using StaticShadowReceiverSlot = Dorvan::StaticShadowReceiverSlot;

    static constexpr int STRIDE = sizeof(InstanceData);
    static constexpr size_t kMaxPrototypes = 4;
    static constexpr std::string_view kStockKernels = "Dorvan/ScatterKernels";

    struct ScatterPrototype {
        Handle<SceneObject> prefab;  ///< gives the mesh on its root, and its colliders
        float probability = 1;       ///< relative to the others
        Vec2 scaleRange{0.8f, 1.2f};
        Handle<Mesh> cachedMesh;  ///< what the last bake made the copies of
    };

    Handle<GPUTerrainGenerator> generator;  ///< the nearest one above when left empty
    Handle<ComputeShader> computeShader;
    float densityThreshold = 0.5f;
    float maxSteepness = 0.5f;      ///< 1 - the ground normal's y
    float placementSpacing = 1.5f;  ///< the side of a candidate's cell, m
    PlacementRules placementRules;

    Handle<Material> sharedMaterial;
    ScattererShadowSource shadowSource = ScattererShadowSource::StaticShadowMap;
    StaticShadowReceiverSlot staticShadowReceiverSlot = StaticShadowReceiverSlot::Primary;
    bool contributeToDepthBuffer = false;  ///< the merged renderers cast real-time shadows

    int maxInstancesPerVolume = 50000;
    bool autoUpdateColliders = false;  ///< lets a rebuild of the colliders run that is not forced
    int maxPhysicsCount = 2000;        ///< collider objects in all, filled prototype by prototype
    bool generateColliders = true;
    std::vector<ScatterPrototype> prototypes;

    // Kept for authoring tools; the scatterer does not read them.
    bool autoUpdateVisuals = true;
    float physicsUpdateDelay = 0.5f;
    float drawDistance = 200;
    float fadeRange = 20;
    float cullingPadding = 2;
    double lastChangeTime = 0;  ///< real time, s

    /// The level-start build: the meshes, then the colliders.
    void InitializeRuntime();
    /// Replaces the merged meshes by those of the cache, or else by a fresh bake. The colliders stay as they are.
    void GenerateVisuals();
    /// Replaces the collider objects, baking first if there are no placements.
    void GeneratePhysicsInternal(bool force);
    void Refresh() { lastChangeTime = Time::PreciseRealNow(); }

    const std::vector<Handle<SceneObject>>& MegaMergedRoots() const { return output.Roots(); }
    const std::vector<Handle<SceneObject>>& PhysicsRoots() const { return physicsRoots; }
    ShadowCastingMode DepthBufferShadowCastingMode() const {
        return DepthBufferShadowCastingModeFor(contributeToDepthBuffer);
    }

private:
    using Volumes = std::vector<Handle<GPUTerrainDensityVolume>>;
    /// One mesh a prototype; none for a prototype that is left out.
    using SourceMeshes = std::array<Handle<Mesh>, kMaxPrototypes>;
    using Placements = std::array<std::vector<InstanceData>, kMaxPrototypes>;
    class PlacementBuffers;

    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override { FindGenerator(); }
    void OnDisable() override;
    void OnDestroy() override { ReleaseEverything(); }
    void OnEdited() override;
    void OnExternalChange(DirtyType flags);
    /// Outside play mode only, and with a generator: follow its regenerations.
    void SubscribeEvents();
    void UnsubscribeEvents();

    void FindGenerator();
    size_t SlotCount() const { return std::min(prototypes.size(), kMaxPrototypes); }
    /// The kernels get it too: a spacing of 0 would place an endless grid.
    float Spacing() const { return std::max(placementSpacing, 0.1f); }
    Volumes ActiveVolumes() const;
    bool TryAdoptFromCache();
    void CreateMegaMergedRoot(const HybridScatterEntry::VolumeMesh& part);
    void ReleaseVisuals();
    void ReleaseEverything();
    void ClearPhysicsChildren();

    void BakeAllVolumes(const Volumes& volumes);
    Handle<Mesh> PrepareSourceMesh(size_t slot);
    std::vector<HybridScatterEntry::VolumeMesh> MergeVolume(const std::string& volumeName, const SourceMeshes& sources,
                                                            const Placements& placements);
    std::vector<HybridScatterEntry::VolumeMesh> BuildVolumeMeshes(const std::string& volumeName, MeshData merged) const;
    void CapturePhysicsInstances(const Placements& placements);

    bool BindCSGenerateGlobals(int kernel) const;
    void SetupProbabilitiesAndScales() const;
    void DispatchVolume(int kernel, const GPUTerrainDensityVolume& volume) const;

    Transient<MergedOutput> output;
    Transient<std::vector<std::vector<PhysicsInstance>>> physicsInstances;  ///< one list a slot; none before a bake
    Transient<std::vector<Handle<SceneObject>>> physicsRoots;
    Transient<DerivedMeshes> derivedMeshes;
};

}  // namespace vantrel::Dorvan
