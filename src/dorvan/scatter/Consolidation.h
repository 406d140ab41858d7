/// The two ways in which a generator cuts down the draw calls of its scatterers' output.
#pragma once

#include <span>

#include "dorvan/scatter/ScatterCaches.h"

namespace vantrel::Dorvan {

class GPUTerrainGenerator;

namespace Consolidation {

/// One output object of a scatterer.
struct Input {
    Handle<SceneObject> root;
    Handle<Mesh> mesh;
    MergedLook look;

    bool IsUsable() const { return mesh && mesh->readable && look.material; }
};

/// Those of the hybrid scatterers, then those of the path scatterers.
std::vector<Input> CollectInputs(const GPUTerrainGenerator& generator);

/// Packs the usable inputs into static batches of at most 64,000 vertices. An input above that stays by itself.
void CombineStaticBatches(std::vector<Input> inputs, const SceneObject& batchRoot);

/// Notices changes of names, counts and placements, not of the meshes' contents.
int32_t ComputeSingleMeshMergeCacheHash(std::span<const Input> inputs, const Mat4& worldToLocal, float sliceLengthZ);

/// Merges the usable inputs of each look into one mesh, and cuts that along z. The caller owns the meshes.
std::vector<SingleMeshMergeEntry::Slice> MergeIntoSlices(std::span<const Input> inputs, const Mat4& worldToLocal,
                                                         float sliceLengthZ);

}  // namespace Consolidation
}  // namespace vantrel::Dorvan
