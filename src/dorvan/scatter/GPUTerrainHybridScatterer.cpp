/*
 * Turns scattered placements into merged meshes and collider objects under this component.
 * GenerateVisuals releases the old output, then adopts a cached entry or bakes all active volumes;
 * either way, physicsInstances is to hold the placements by prototype slot.
 * GeneratePhysicsInternal reads that list to place the colliders, and calls GenerateVisuals itself
 * if the list is empty. Edits and generator events only record a time through Refresh and rebuild
 * nothing here.
 */
#include "dorvan/scatter/GPUTerrainHybridScatterer.h"

#include "dorvan/scatter/ColliderCopies.h"
#include "dorvan/scatter/GPUTerrainDensityVolume.h"
#include "dorvan/terrain/GPUTerrainHeightPass.h"

namespace vantrel::Dorvan {

void GPUTerrainHybridScatterer::OnEdited() {
    if (Time::IsPlaying()) return;
    placementSpacing = Spacing();
    // Cuts the list to the slots that can be used, so entries beyond the fourth are dropped.
    prototypes.resize(SlotCount());
    for (ScatterPrototype& prototype : prototypes) prototype.cachedMesh = nullptr;
    derivedMeshes.Release();
    // Dropping the old subscription first keeps repeated edits from adding a second one.
    UnsubscribeEvents();
    SubscribeEvents();
    Refresh();
}

void GPUTerrainHybridScatterer::OnDisable() {
    UnsubscribeEvents();
    ReleaseEverything();
}

void GPUTerrainHybridScatterer::SubscribeEvents() {
    if (!Time::IsPlaying() && generator) {
        generator->OnGenerationComplete.Add(this, &GPUTerrainHybridScatterer::OnExternalChange);
    }
}

void GPUTerrainHybridScatterer::UnsubscribeEvents() {
    if (!Time::IsPlaying() && generator) generator->OnGenerationComplete.RemoveAll(this);
}

void GPUTerrainHybridScatterer::OnExternalChange(DirtyType flags) {
    if (HasAny(flags, DirtyType::All)) Refresh();
}

void GPUTerrainHybridScatterer::FindGenerator() {
    if (!generator) generator = object().GetComponentInParent<GPUTerrainGenerator>();
}

void GPUTerrainHybridScatterer::InitializeRuntime() {
    FindGenerator();
    GenerateVisuals();
    // Forced, so the level start builds colliders even with autoUpdateColliders off. It comes
    // second because the placements come from the visuals.
    GeneratePhysicsInternal(/*force=*/true);
}

void GPUTerrainHybridScatterer::GenerateVisuals() {
    // Released before the checks, so an early return leaves neither merged meshes nor placements
    // behind.
    ReleaseVisuals();
    if (!computeShader || !generator || !generator->detailPass || !generator->heightPass) return;
    if (!generator->heightPass->HasActiveGeometry()) return;
    const Volumes volumes = ActiveVolumes();
    if (!volumes.empty() && !TryAdoptFromCache()) BakeAllVolumes(volumes);
}

GPUTerrainHybridScatterer::Volumes GPUTerrainHybridScatterer::ActiveVolumes() const {
    return object().IsActiveInHierarchy() ? object().GetComponentsInChildren<GPUTerrainDensityVolume>() : Volumes();
}

bool GPUTerrainHybridScatterer::TryAdoptFromCache() {
    if (!sharedMaterial) return false;
    std::optional<HybridScatterEntry> entry = GPUTerrainHybridScatterCache::TryGet(ActiveCacheKey());
    if (!entry) return false;
    for (const HybridScatterEntry::VolumeMesh& part : entry->volumeMeshes) CreateMegaMergedRoot(part);
    physicsInstances = std::move(entry->physicsInstances);
    // Gives every usable slot a list, if only an empty one, so the entry's lists line up with the
    // prototypes.
    physicsInstances.resize(SlotCount());
    return true;
}

void GPUTerrainHybridScatterer::CreateMegaMergedRoot(const HybridScatterEntry::VolumeMesh& part) {
    const Handle<Material> material =
        MaterialVariants::ResolveVisualMaterial(MaterialVariants::VariantKeeper::HybridScatterer, sharedMaterial,
                                                contributeToDepthBuffer, staticShadowReceiverSlot);
    output.Add(fmt::format("_MegaMerged_{}_{}", Name(), part.volumeName), transform(), part.mesh,
               {material, shadowSource, contributeToDepthBuffer}, OnMegaMergedRendererCreated);
}

void GPUTerrainHybridScatterer::ReleaseVisuals() {
    output.Release<GPUTerrainHybridScatterCache>(OnMegaMergedRendererDestroyed);
    // An empty outer list stands for "not baked", and makes the next collider build bake again.
    physicsInstances.clear();
}

void GPUTerrainHybridScatterer::ReleaseEverything() {
    ReleaseVisuals();
    derivedMeshes.Release();
    DestroyAll(physicsRoots);
}

void GPUTerrainHybridScatterer::GeneratePhysicsInternal(bool force) {
    if (!generateColliders) return ClearPhysicsChildren();
    if (!force && !autoUpdateColliders) return;
    if (physicsInstances.empty()) GenerateVisuals();
    if (physicsInstances.empty()) return;

    // Comes after the possible bake, so that the search for strays can recognize the new merged
    // roots and spare them.
    ClearPhysicsChildren();
    // The prototype list may have changed length since the placements were made, so both lengths
    // bound the loop.
    for (size_t slot = 0; slot < std::min(SlotCount(), physicsInstances.size()); ++slot) {
        const Handle<SceneObject> prefab = prototypes[slot].prefab;
        if (!prefab) continue;
        const ColliderSet colliders(*prefab, /*includeInactive=*/false);
        if (colliders.IsEmpty()) continue;
        for (const auto& [position, scale, rotationY] : physicsInstances[slot]) {
            // Ends the whole build, not just this prototype. With a limit of 2,000 and two
            // prototypes of 1,500 placements each, the first gets all its colliders and the second
            // 500.
            if (std::ssize(physicsRoots) >= maxPhysicsCount) return;
            // The number in the name runs on across prototypes and starts at 0. Placements hold
            // the angle in radians, so a quarter turn of about 1.571 becomes 90 degrees.
            physicsRoots.push_back(colliders.Place(fmt::format("{}_{}", prefab->Name(), physicsRoots.size()),
                                                   transform(), position, Euler(0, rotationY * kRadToDeg, 0), scale));
        }
    }
}

void GPUTerrainHybridScatterer::ClearPhysicsChildren() {
    if (!physicsRoots.empty()) return DestroyAll(physicsRoots);
    // A copy of a scatterer has the original's collider objects, but no list of them.
    for (const Handle<Transform>& child : std::vector(transform().Children())) {
        // The loop walks a copy of the child list, so destroying a child cannot disturb it.
        const Handle<SceneObject> stray = &child->object();
        // A volume nested deeper is authored too, and goes with its child.
        const bool holdsVolumes = bool(stray->GetComponentInChildren<GPUTerrainDensityVolume>(true));
        // Merged roots are children of this object as well, and have to be told apart from stray
        // colliders.
        if (!holdsVolumes && std::ranges::count(MegaMergedRoots(), stray) == 0) Destroy(stray);
    }
}

}  // namespace vantrel::Dorvan
