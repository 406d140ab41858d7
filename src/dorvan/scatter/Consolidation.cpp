/*
 * Gathers the scatterers' output objects into one flat list, then reduces it by static batching or
 * by merging. CollectInputs builds the list. CombineStaticBatches drops the unusable inputs, packs
 * the rest by vertex count and batches them, while MergeIntoSlices groups them by look, bakes
 * their placements into shared meshes and cuts those along z. ComputeSingleMeshMergeCacheHash
 * digests the same list in the same order, so a reordering can change the hash. No state is kept
 * between calls.
 */
#include "dorvan/scatter/Consolidation.h"

#include "dorvan/cache/SettingsHash.h"
#include "dorvan/scatter/GPUTerrainHybridScatterer.h"
#include "dorvan/scatter/GPUTerrainPathScatterer.h"
#include "dorvan/scatter/ZSlices.h"
#include "engine/gfx/MeshRenderer.h"

namespace vantrel::Dorvan::Consolidation {
namespace {

using Slice = SingleMeshMergeEntry::Slice;

constexpr int kMaxBinVertices = 64000;

// `vertices` is the sum over the meshes of `roots`. It exceeds kMaxBinVertices only where a single
// oversized input fills the bin.
struct Bin {
    std::vector<Handle<SceneObject>> roots;
    int vertices = 0;
};

struct Group {
    MergedLook look;
    std::vector<CombineInstance> parts;
};

template <class Scatterer>
void AddInputs(std::vector<Input>& inputs, const Scatterer& scatterer, const std::vector<Handle<SceneObject>>& roots) {
    for (const Handle<SceneObject>& root : roots) {
        // Dropping empty roots here lets the hash and the grouping dereference `root` unchecked. A
        // root without a filter or renderer stays in the list with a null mesh or material, for
        // IsUsable to reject later.
        if (!root) continue;
        const Handle<MeshFilter> filter = root->GetComponent<MeshFilter>();
        const Handle<MeshRenderer> renderer = root->GetComponent<MeshRenderer>();
        const Handle<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
        inputs.push_back({root,
                          filter ? filter->sharedMesh : nullptr,
                          {material, scatterer.shadowSource, scatterer.contributeToDepthBuffer}});
    }
}

// Needs usable inputs, since it dereferences each mesh. Counts of 40,000, 30,000, 20,000 and
// 10,000 give two bins, 40,000 + 20,000 and 30,000 + 10,000, because 40,000 + 30,000 would pass
// the limit.
std::vector<Bin> PackFirstFitDecreasing(std::vector<Input> inputs) {
    // The stable sort keeps inputs of equal size in their collected order, so equal lists pack
    // into equal bins.
    std::ranges::stable_sort(inputs, std::greater(), [](const Input& input) { return input.mesh->VertexCount(); });
    std::vector<Bin> bins;
    for (const Input& input : inputs) {
        const int vertices = input.mesh->VertexCount();
        const auto roomy =
            std::ranges::find_if(bins, [&](const Bin& bin) { return bin.vertices + vertices <= kMaxBinVertices; });
        Bin& bin = roomy == bins.end() ? bins.emplace_back() : *roomy;
        bin.roots.push_back(input.root);
        bin.vertices += vertices;
    }
    return bins;
}

// Has to run after CombineStatic, which decides what the renderers' batch flag says.
void ReportSkipped(const Bin& bin, size_t binIndex) {
    for (const Handle<SceneObject>& root : bin.roots) {
        if (root->GetComponent<MeshRenderer>()->IsPartOfStaticBatch()) continue;
        Log::Warning(
            "[GPUTerrainGenerator] Bin {}: UNEXPECTED skip '{}' (isPartOfStaticBatch=false post-Combine, even though "
            "bin had {} inputs at {} verts). Investigate -- this shouldn't happen with our packer.",
            binIndex, root->Name(), bin.roots.size(), bin.vertices);
    }
}

std::vector<Group> GroupByLook(std::span<const Input> inputs, const Mat4& worldToLocal) {
    std::vector<Group> groups;
    for (const Input& input : inputs) {
        if (!input.IsUsable()) continue;
        const auto found = std::ranges::find(groups, input.look, &Group::look);
        Group& group = found == groups.end() ? groups.emplace_back(input.look) : *found;
        // Takes the vertices from the root's own space through world space into the space of the
        // merged object.
        group.parts.push_back({input.mesh, 0, worldToLocal * input.root->transform().LocalToWorld()});
    }
    return groups;
}

// A material named Rock, with no shadow source and with depth on, gives "Rock_None_DepthTrue".
// Looks whose materials share a name can share a label, so it serves for naming, not as a key.
std::string Describe(const MergedLook& look) {
    return fmt::format("{}_{}_Depth{}", look.material->Name(),
                       look.shadowSource == ScattererShadowSource::None ? "None" : "StaticShadowMap",
                       look.contributeToDepthBuffer ? "True" : "False");
}

std::vector<Slice> MergeGroup(const Group& group, float sliceLengthZ) {
    const std::string label = Describe(group.look);
    const std::string rootName = "_MergedRoot_" + label;
    MeshData merged = Mesh::Combine(group.parts);
    // A group has no vertex limit, unlike a bin, and 16-bit indices could not address more than
    // 65,536 vertices.
    merged.indexFormat = IndexFormat::UInt32;
    std::vector<ZSlice> cut = SliceMeshAlongZ(merged, sliceLengthZ);
    // An empty cut means that the merged mesh is used whole, as one slice.
    if (cut.empty()) return {{group.look, CreateMergedMesh(std::move(merged), "_MergedTmp_" + label), rootName}};

    std::vector<Slice> slices;
    for (auto& [index, data] : cut) {
        // The mesh name carries the index from the cut, the root name the running position:
        // indices 3 and 5 go with roots 0 and 1.
        slices.push_back({group.look, CreateMergedMesh(std::move(data), SliceName("_Merged_" + label, index)),
                          cut.size() == 1 ? rootName : SliceName(rootName, slices.size())});
    }
    return slices;
}

}  // namespace

std::vector<Input> CollectInputs(const GPUTerrainGenerator& generator) {
    std::vector<Input> inputs;
    for (const auto& scatterer : generator.scatterers) {
        if (scatterer) AddInputs(inputs, *scatterer, scatterer->MegaMergedRoots());
    }
    for (const auto& scatterer : generator.pathScatterers) {
        if (scatterer) AddInputs(inputs, *scatterer, scatterer->CombinedRoots());
    }
    return inputs;
}

void CombineStaticBatches(std::vector<Input> inputs, const SceneObject& batchRoot) {
    // The filter comes before the packing, which reads every mesh's vertex count.
    std::erase_if(inputs, std::not_fn(&Input::IsUsable));
    const std::vector<Bin> bins = PackFirstFitDecreasing(std::move(inputs));
    for (size_t index = 0; index < bins.size(); ++index) {
        // An input of 70,000 vertices fits no bin, opens its own and admits nothing more, so it is
        // left unbatched.
        if (bins[index].vertices > kMaxBinVertices) continue;
        MeshRenderer::CombineStatic(bins[index].roots, batchRoot);
        ReportSkipped(bins[index], index);
    }
}

int32_t ComputeSingleMeshMergeCacheHash(std::span<const Input> inputs, const Mat4& worldToLocal, float sliceLengthZ) {
    SettingsHash hash;
    // A missing object adds a 0 instead of nothing, so the sequence of hashed values keeps its
    // shape.
    const auto addName = [&](const auto& object) { object ? hash.Add(object->Name()) : hash.Add(0); };
    hash.Add(sliceLengthZ).Add(inputs.size());
    for (const auto& [root, mesh, look] : inputs) {
        hash.Add(look.shadowSource).Add(look.contributeToDepthBuffer);
        addName(mesh);
        hash.Add(mesh ? mesh->VertexCount() : 0).Add(mesh && mesh->SubMeshCount() > 0 ? mesh->IndexCount(0) : 0);
        addName(look.material);
        hash.Add(worldToLocal * root->transform().LocalToWorld());
    }
    return hash.Value();
}

std::vector<Slice> MergeIntoSlices(std::span<const Input> inputs, const Mat4& worldToLocal, float sliceLengthZ) {
    std::vector<Slice> slices;
    // Slices of one look stay together, and the looks follow in the order of their first usable
    // input.
    for (const Group& group : GroupByLook(inputs, worldToLocal)) {
        std::ranges::move(MergeGroup(group, sliceLengthZ), std::back_inserter(slices));
    }
    return slices;
}

}  // namespace vantrel::Dorvan::Consolidation
