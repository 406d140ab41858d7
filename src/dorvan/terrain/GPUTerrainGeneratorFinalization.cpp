/// What the generator does once its build has settled: consolidating the scatter and running the renderer combiners.
#include "dorvan/scatter/Consolidation.h"
#include "dorvan/scatter/GPUTerrainRendererCombiner.h"
#include "dorvan/terrain/ActiveOf.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"

namespace vantrel::Dorvan {

// The consolidation waits for outstanding read-backs and combines so that it collects finished
// scatter. The combiners follow it, and the flag is set last because IsReady rests on it.
Routine GPUTerrainGenerator::FinalizeAfterCoreReady() {
    co_await WaitForCoreReady();
    if (staticBatchingStrategy == StaticBatchingStrategy::SingleMeshMerge) MergeIntoSingleMeshes();
    if (staticBatchingStrategy == StaticBatchingStrategy::EngineStaticBatching) CombineStaticBatches();
    RunRendererCombiners();
    postGenerationFinalizationDone = true;
}

Routine GPUTerrainGenerator::CombineStaticBatchesAfterReady() {
    co_await WaitForCoreReady();
    CombineStaticBatches();
}

Routine GPUTerrainGenerator::MergeIntoSingleMeshesAfterReady() {
    co_await WaitForCoreReady();
    MergeIntoSingleMeshes();
}

void GPUTerrainGenerator::CombineStaticBatches() {
    if (!Time::IsPlaying() || staticBatchingDone) return;
    Consolidation::CombineStaticBatches(Consolidation::CollectInputs(*this), object());
    // Set even when there was nothing to batch; outside play the early return leaves it unset.
    staticBatchingDone = true;
}

void GPUTerrainGenerator::MergeIntoSingleMeshes() {
    if (!Time::IsPlaying() || singleMeshMergeDone) return;
    const std::vector<Consolidation::Input> inputs = Consolidation::CollectInputs(*this);
    // Without a usable input nothing is replaced, but the merge still counts as done.
    if (std::ranges::any_of(inputs, &Consolidation::Input::IsUsable)) {
        // A second build of the level merges afresh, and its slices replace the first's.
        ReleaseSingleMeshMergedRoots();
        // The range is a member of the returned temporary, which the loop keeps alive to its end.
        for (const SingleMeshMergeEntry::Slice& slice : AdoptOrMerge(inputs).slices) {
            mergedSingleRoots.Add(slice.name, transform(), slice.mesh, slice, OnGeneratorMergedRendererCreated);
        }
        // Destroyed only now, since the merge reads the inputs. Unusable ones go as well.
        for (const Consolidation::Input& input : inputs) Destroy(input.root);
    }
    singleMeshMergeDone = true;
}

SingleMeshMergeEntry GPUTerrainGenerator::AdoptOrMerge(const std::vector<Consolidation::Input>& inputs) const {
    const Mat4 worldToLocal = transform().WorldToLocal();
    const std::string key = useSingleMeshMergeRuntimeCache ? LevelCacheKey::Of(this) : std::string();
    // Inputs, transform and slice length all enter the hash, so that changing one of them makes a
    // stored merge out of date.
    const int32_t hash =
        Consolidation::ComputeSingleMeshMergeCacheHash(inputs, worldToLocal, singleMeshMergeSliceLengthZ);
    if (auto cached = GPUTerrainSingleMeshMergeCache::TryGet(key, hash)) return std::move(*cached);

    SingleMeshMergeEntry merged{hash,
                                Consolidation::MergeIntoSlices(inputs, worldToLocal, singleMeshMergeSliceLengthZ)};
    GPUTerrainSingleMeshMergeCache::Store(key, merged);
    return merged;
}

void GPUTerrainGenerator::ReleaseSingleMeshMergedRoots() {
    mergedSingleRoots.Release<GPUTerrainSingleMeshMergeCache>(OnGeneratorMergedRendererDestroyed);
    // Lets a later call merge again; MergeIntoSingleMeshes sets the flag once more after its own
    // release.
    singleMeshMergeDone = false;
}

void GPUTerrainGenerator::RunRendererCombiners() {
    // Inactive combiners are passed over here and in IsReady alike, so they hold nothing up.
    for (const auto& combiner : ActiveOf(rendererCombiners)) Log::Guarded(*combiner, [&] { combiner->CombineNow(); });
}

}  // namespace vantrel::Dorvan
