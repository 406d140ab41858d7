/*
 * Runs the terrain passes in a fixed order: detail map, height and normal maps, then meshes,
 * scatter and grass. Changes gather as dirty flags in NotifyDirty, and two ways lead from there to
 * ExecutePipeline: ProcessDirtyFlags runs just what was recorded, while Initialize, when playing
 * with a build owed, clears the record and builds everything. The play-mode build ends by starting
 * a routine that consolidates the scatter later; IsReady and WaitForReady tell when that is over.
 */
#include "dorvan/terrain/GPUTerrainGenerator.h"

#include "dorvan/cache/LevelCacheRegistry.h"
#include "dorvan/scatter/GPUTerrainGrassSystem.h"
#include "dorvan/scatter/GPUTerrainHybridScatterer.h"
#include "dorvan/scatter/GPUTerrainPathScatterer.h"
#include "dorvan/scatter/GPUTerrainRendererCombiner.h"
#include "dorvan/terrain/ActiveOf.h"
#include "dorvan/terrain/GPUTerrainDetailPass.h"
#include "dorvan/terrain/GPUTerrainHeightPass.h"
#include "dorvan/terrain/GPUTerrainMeshSystem.h"
#include "dorvan/terrain/GPUTerrainObjectPlacer.h"
#include "engine/gfx/DebugDraw.h"

namespace vantrel::Dorvan {

void GPUTerrainGenerator::OnEnable() {
    if (heightPass) heightPass->OnPassUpdated.Add(this, &GPUTerrainGenerator::OnHeightPassUpdated);
    if (detailPass) detailPass->OnPassUpdated.Add(this, &GPUTerrainGenerator::OnDetailPassUpdated);
    // Nothing is generated here. In play this record is what lets Initialize go ahead.
    NotifyDirty(DirtyType::All);
}

void GPUTerrainGenerator::OnDisable() {
    if (heightPass) heightPass->OnPassUpdated.Remove(this, &GPUTerrainGenerator::OnHeightPassUpdated);
    if (detailPass) detailPass->OnPassUpdated.Remove(this, &GPUTerrainGenerator::OnDetailPassUpdated);
    updateScheduled = false;
    pendingDirtyFlags = DirtyType::None;
    ReleaseSingleMeshMergedRoots();
}

void GPUTerrainGenerator::OnDrawAids(bool selected) {
    constexpr Color kBoxColor{0, 0.8f, 1};
    if (!selected) return;
    DebugDraw::WireBox(WorldBounds(), kBoxColor);
    DebugDraw::Box(WorldBounds(), kBoxColor.WithAlpha(0.1f));
}

void GPUTerrainGenerator::AutoPopulate() {
    constexpr bool kIncludeInactive = true;
    detailPass = object().GetComponentInChildren<GPUTerrainDetailPass>();
    heightPass = object().GetComponentInChildren<GPUTerrainHeightPass>();
    meshPasses = object().GetComponentsInChildren<GPUTerrainMeshSystem>(kIncludeInactive);
    grassSystems = object().GetComponentsInChildren<GPUTerrainGrassSystem>(kIncludeInactive);
    scatterers = object().GetComponentsInChildren<GPUTerrainHybridScatterer>(kIncludeInactive);
    pathScatterers = object().GetComponentsInChildren<GPUTerrainPathScatterer>(kIncludeInactive);
    rendererCombiners = object().GetComponentsInChildren<GPUTerrainRendererCombiner>(kIncludeInactive);
    placers = object().GetComponentsInChildren<GPUTerrainObjectPlacer>(kIncludeInactive);
}

void GPUTerrainGenerator::NotifyDirty(DirtyType flags) {
    // In play the flags are recorded whatever autoUpdate says, so it cannot hold back the
    // level-start build.
    if (!Time::IsPlaying() && !autoUpdate) return;
    // Flags add up until a run: Detail (1) and then Height (2) leave 3, and one run serves both.
    pendingDirtyFlags = pendingDirtyFlags | flags;
    updateScheduled = true;
}

void GPUTerrainGenerator::ProcessDirtyFlags() {
    updateScheduled = false;
    if (pendingDirtyFlags == DirtyType::None) return;
    ExecutePipeline(pendingDirtyFlags);
    pendingDirtyFlags = DirtyType::None;
}

void GPUTerrainGenerator::Initialize() {
    if (Time::IsPlaying() && updateScheduled) InitializeRuntime();
}

void GPUTerrainGenerator::InitializeRuntime() {
    LevelCacheRegistry::RetainOnly(object().SceneName());
    postGenerationFinalizationDone = false;
    // Both flags must fall before the finalization starts, or it would skip its work as already
    // done for an earlier build.
    ResetStaticBatching();
    ResetSingleMeshMerge();
    pendingDirtyFlags = DirtyType::None;
    updateScheduled = false;

    // Forcing makes the mesh passes read their geometry back here, so this comes before the
    // scatterers' own runtime setup.
    ExecutePipeline(DirtyType::All, /*forceImmediateVisuals=*/true);
    for (const auto& scatterer : scatterers) {
        if (scatterer) scatterer->InitializeRuntime();
    }
    for (const auto& scatterer : pathScatterers) {
        if (scatterer) scatterer->InitializeRuntime();
    }
    StartRoutine(FinalizeAfterCoreReady());
}

void GPUTerrainGenerator::ExecutePipeline(DirtyType flags, bool forceImmediateVisuals) {
    if (!heightPass) return;
    const Handle<RenderTexture> detailMap = UpdateDetailMap(flags);
    // Detail alone (1) renders the heights again too; Visuals alone (4) keeps the maps as they
    // are.
    if (ChangesMaps(flags)) heightPass->Execute(WorldBoundsCenter(), boundsSize);
    // All serves as a mask: a single flag is enough to refresh the visuals.
    if (HasAny(flags, DirtyType::All)) UpdateVisuals(detailMap, forceImmediateVisuals);
    OnGenerationComplete.Raise(flags);
}

// Without the Detail flag the last output is handed on, even from an inactive pass. Null means
// there is no pass, or one that was due to render but is not active.
Handle<RenderTexture> GPUTerrainGenerator::UpdateDetailMap(DirtyType flags) {
    if (!detailPass) return nullptr;
    if (!HasAny(flags, DirtyType::Detail)) return detailPass->OutputTexture();
    return detailPass->IsActiveAndEnabled() ? detailPass->Execute(WorldBoundsCenter(), boundsSize) : nullptr;
}

void GPUTerrainGenerator::UpdateVisuals(const Handle<RenderTexture>& detailMap, bool forceImmediate) {
    for (const auto& meshPass : ActiveOf(meshPasses)) {
        meshPass->UpdateMesh(this, heightPass->HeightBase(), heightPass->NormalBase(), detailMap,
                             heightPass->captureHeight, /*buildCollider=*/Time::IsPlaying(), forceImmediate,
                             /*ignoreRuntimeCache=*/false);
    }
    for (const auto& scatterer : ActiveOf(scatterers)) scatterer->GenerateVisuals();
    for (const auto& grass : ActiveOf(grassSystems)) grass->Refresh();
}

bool GPUTerrainGenerator::IsCoreReady() const {
    return std::ranges::none_of(ActiveOf(meshPasses),
                                [](const auto& meshPass) { return meshPass->IsAsyncPending(); }) &&
           std::ranges::none_of(ActiveOf(pathScatterers), [](const auto& row) { return row->IsCombinePending(); });
}

// The finalization flag starts true and falls only in InitializeRuntime, so a generator that has
// not built in play can report ready as soon as nothing is pending.
bool GPUTerrainGenerator::IsReady() const {
    return IsCoreReady() && postGenerationFinalizationDone &&
           std::ranges::all_of(ActiveOf(rendererCombiners), [](const auto& combiner) { return combiner->IsReady(); });
}

Routine GPUTerrainGenerator::WaitForReady(float timeoutSeconds) {
    const double start = Time::PreciseRealNow();
    // Readiness is tested before the clock, so a generator that is ready returns at once, without
    // a warning, even with a timeout of 0.
    while (!IsReady()) {
        if (Time::PreciseRealNow() - start > timeoutSeconds) {
            Log::Warning("[GPUTerrainGenerator] WaitForReady timed out after {:.1f}s on '{}'. Proceeding anyway.",
                         timeoutSeconds, Name());
            co_return;
        }
        co_await NextFrame();
    }
}

// Has no time limit: the finalization waits for as long as a pass stays pending.
Routine GPUTerrainGenerator::WaitForCoreReady() {
    while (!IsCoreReady()) co_await NextFrame();
}

}  // namespace vantrel::Dorvan
