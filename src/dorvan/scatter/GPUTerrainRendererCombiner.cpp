/*
 * Merges the meshes of the input renderers into one mesh on a child object, either with a single
 * output material or with one submesh for each source material. CombineNow() first takes back the
 * previous output, then adopts a cached result or collects groups, builds the mesh, presents it
 * and stores it. Presenting can switch the source renderers off; the output remembers which ones,
 * so that releasing it switches just those on again. The release must therefore come before the
 * inputs are judged, as disabled ones may not be admitted.
 */
#include "dorvan/scatter/GPUTerrainRendererCombiner.h"

#include "dorvan/scatter/CombineInstances.h"
#include "engine/gfx/MeshRenderer.h"

namespace vantrel::Dorvan {
namespace {

/// Keeps a flag set for as long as it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flagToRaise) : flag(flagToRaise) { flag = true; }
    // A copy would lower the flag at its own end while the first holder still counts on it.
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag = false; }

private:
    bool& flag;
};

template <class Predicate>
Handle<MeshRenderer> FirstOf(const std::vector<Handle<MeshRenderer>>& renderers, Predicate predicate) {
    const auto found = std::ranges::find_if(renderers, predicate);
    return found == renderers.end() ? nullptr : *found;
}

/// Leaves positions, normals and colours.
void Strip(MeshData& mesh) {
    mesh.tangents = {};
    mesh.uv = {};
    mesh.custom = {};
}

MeshData BuildSingleMaterialMesh(std::span<const CombineInstance> combines) {
    // The index width chosen here follows the whole source meshes, even if only some of their
    // vertices are used. A submesh using 20,000 of 70,000 vertices thus arrives with 32-bit
    // indices and is narrowed below. Only on that route are tangents, uv and custom data dropped.
    MeshData mesh = CombineIntoOneSubMesh(combines);
    if (mesh.indexFormat == IndexFormat::UInt32 && GPUTerrainRendererCombiner::CanCompactToUInt16(combines)) {
        // Combining has already left the unused vertices out.
        mesh.indexFormat = IndexFormat::UInt16;
        Strip(mesh);
        if (mesh.normals.empty()) mesh.RecalculateNormals();
    }
    return mesh;
}

}  // namespace

// Counts the vertices that the submeshes really use, once for each placement: two placements of a
// submesh with 30,000 used vertices make 60,000. An invalid entry or an empty list gives false,
// and counting stops as soon as the limit is passed.
bool GPUTerrainRendererCombiner::CanCompactToUInt16(std::span<const CombineInstance> combines) {
    size_t used = 0;
    for (const auto& [mesh, subMesh, transform] : combines) {
        if (!mesh || subMesh < 0 || subMesh >= mesh->SubMeshCount()) return false;
        std::vector<bool> seen(mesh->Data().positions.size());
        for (const uint32_t index : mesh->Data().subMeshes[static_cast<size_t>(subMesh)]) seen[index] = true;
        used += static_cast<size_t>(std::count(seen.begin(), seen.end(), true));
        if (used > UInt16VertexLimit) return false;
    }
    return !combines.empty();
}

Handle<MeshRenderer> GPUTerrainRendererCombiner::CombinedRenderer() const {
    return output.root ? output.root->GetComponent<MeshRenderer>() : nullptr;
}

void GPUTerrainRendererCombiner::OnDisable() {
    ReleaseCombinedOutput();
    derivedMeshes.Release();
}

void GPUTerrainRendererCombiner::CombineNow() {
    // Releasing and presenting raise events, and a handler that calls back in here would otherwise
    // start a second merge inside the first.
    if (progress.isCombining) return;
    const RaisedFlag busy(progress.isCombining);
    // Switches the sources on again that the last merge switched off. Without it, CanMerge() would
    // turn them down unless includeDisabledInputs is set.
    ReleaseCombinedOutput();
    Combine();
    progress.hasCombined = true;
}

void GPUTerrainRendererCombiner::Combine() {
    if (!preserveSourceMaterials && !outputMaterial) {
        return Log::Warning("[GPUTerrainRendererCombiner] '{}' has no output material assigned.", Name());
    }
    if (TryAdoptFromCache()) return;
    const Groups groups = CollectGroups();
    if (groups.empty()) return;
    const RendererCombinerEntry merged = Build(groups);
    Present(merged, FirstOf(inputRenderers, [this](const auto& renderer) { return CanMerge(renderer); }));
    GPUTerrainRendererCombinerCache::Store(ActiveCacheKey(), merged);
}

bool GPUTerrainRendererCombiner::TryAdoptFromCache() {
    const std::optional<RendererCombinerEntry> entry = GPUTerrainRendererCombinerCache::TryGet(ActiveCacheKey());
    if (!entry || entry->preserveSourceMaterials != preserveSourceMaterials) return false;
    // Materials that belonged to the previous load of the scene have died with it.
    const auto alive = std::ranges::count_if(entry->materials, [](const auto& material) { return bool(material); });
    // With 3 submeshes and one dead material, 2 are alive; the entry is refused and the mesh built
    // anew.
    if (preserveSourceMaterials && alive != entry->combinedMesh->SubMeshCount()) return false;
    Present(*entry, FirstOf(inputRenderers, [this](const auto& renderer) { return Admits(renderer); }));
    return true;
}

bool GPUTerrainRendererCombiner::Admits(const Handle<MeshRenderer>& renderer) const {
    return renderer && (includeDisabledInputs || renderer->IsEnabled()) && renderer->object().IsActiveInHierarchy() &&
           renderer->SharedMesh();
}

// Admits() has to stand first, since it makes sure that there is a mesh to ask. Merging reads the
// vertices on the CPU, hence the demand for a readable one.
bool GPUTerrainRendererCombiner::CanMerge(const Handle<MeshRenderer>& renderer) const {
    return Admits(renderer) && renderer->SharedMesh()->readable && renderer->SharedMesh()->SubMeshCount() > 0;
}

GPUTerrainRendererCombiner::Groups GPUTerrainRendererCombiner::CollectGroups() {
    Groups groups;
    for (const Handle<MeshRenderer>& renderer : inputRenderers) {
        if (CanMerge(renderer)) AddToGroups(*renderer, groups);
    }
    return groups;
}

// Sorts the renderer's submeshes into groups by material, in order of first appearance. Renderers
// with materials (A, B) and (B) give group A with one part and group B with two. Without
// preserveSourceMaterials the material is null throughout, so everything lands in one group.
void GPUTerrainRendererCombiner::AddToGroups(const MeshRenderer& renderer, Groups& groups) {
    Handle<Mesh> mesh = renderer.SharedMesh();
    if (bakeVertexColors) {
        const std::string logPrefix = fmt::format("[GPUTerrainRendererCombiner] '{}' vertex-color bake", Name());
        mesh = derivedMeshes.Resolve(mesh, *this, logPrefix, defaultVertexColor);
    }
    const Mat4 placement = transform().WorldToLocal() * renderer.transform().LocalToWorld();
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        // A renderer may list fewer materials than its mesh has submeshes.
        const bool hasMaterial = preserveSourceMaterials && subMesh < std::ssize(renderer.sharedMaterials);
        const Handle<Material> material =
            hasMaterial ? renderer.sharedMaterials[static_cast<size_t>(subMesh)] : nullptr;
        if (preserveSourceMaterials && !material) {
            Log::Warning(
                "[GPUTerrainRendererCombiner] '{}' skipped submesh {} on '{}' because preserveSourceMaterials is "
                "enabled and the submesh has no matching shared material.",
                Name(), subMesh, renderer.Name());
            continue;
        }
        const auto group = std::ranges::find(groups, material, &MaterialCombineGroup::material);
        (group == groups.end() ? groups.emplace_back(material) : *group).combines.push_back({mesh, subMesh, placement});
    }
}

// Needs at least one group, which Combine() checks before calling.
RendererCombinerEntry GPUTerrainRendererCombiner::Build(const Groups& groups) const {
    RendererCombinerEntry merged{.preserveSourceMaterials = preserveSourceMaterials};
    MeshData mesh;
    if (preserveSourceMaterials) {
        size_t wholeVertices = 0;
        for (const auto& [material, combines] : groups) {
            // The submesh takes the number of materials so far as its index, so the material has
            // to be added after it; that keeps materials[i] matched to submesh i. The parts are
            // already in place, hence the identity matrix.
            mesh.AppendSubMesh(Mesh::Combine(combines), 0, Mat4(1), merged.materials.size());
            merged.materials.push_back(material);
            wholeVertices += WholeVertexCount(combines);
        }
        // As wide as the sources' whole meshes need, like a single material's before it is compacted.
        mesh.indexFormat = IndexFormatFor(wholeVertices);
    } else {
        mesh = BuildSingleMaterialMesh(groups.front().combines);
    }
    if (bakeVertexColors && vertexColorTexture) Strip(mesh);
    merged.combinedMesh = CreateMergedMesh(std::move(mesh), combinedObjectName);
    return merged;
}

void GPUTerrainRendererCombiner::Present(const RendererCombinerEntry& merged,
                                         const Handle<MeshRenderer>& firstRenderer) {
    output.mesh = merged.combinedMesh;
    output.root = SceneObject::Create(combinedObjectName, Handle(&transform()));
    // With preserveSourceMaterials, the output material is only a placeholder until the next line.
    const Handle<MeshRenderer> renderer = MeshRenderer::AddTo(*output.root, output.mesh, outputMaterial);
    if (preserveSourceMaterials) renderer->sharedMaterials = merged.materials;
    // The merged object has one layer and one set of shadow settings, taken from the first usable
    // input; the others' settings are not looked at.
    if (firstRenderer) {
        output.root->SetLayer(firstRenderer->object().Layer());
        renderer->shadowCastingMode = firstRenderer->shadowCastingMode;
        renderer->receiveShadows = firstRenderer->receiveShadows;
    }
    OnCombinedRendererCreated.Raise(renderer);
    if (disableSourceRenderers) DisableSources();
}

void GPUTerrainRendererCombiner::DisableSources() {
    for (const Handle<MeshRenderer>& source : inputRenderers) {
        // Inputs that were off already are not recorded, so that a release doesn't switch them on.
        if (!source || !source->IsEnabled()) continue;
        output.disabledSources.push_back(source);
        source->SetEnabled(false);
    }
}

// Raises the event first, while the renderer still exists for its listeners. Without output this
// does little more than reset hasCombined, so it can be called at any time.
void GPUTerrainRendererCombiner::ReleaseCombinedOutput() {
    if (const Handle<MeshRenderer> renderer = CombinedRenderer()) OnCombinedRendererDestroyed.Raise(renderer);
    for (const Handle<MeshRenderer>& source : std::exchange(output.disabledSources, {})) {
        if (source) source->SetEnabled(true);
    }
    Destroy(std::exchange(output.root, nullptr));
    // The cache may hold the same mesh for others to adopt, so it decides whether the mesh can go.
    GPUTerrainRendererCombinerCache::DestroyUnlessManaged(output.mesh);
    progress.hasCombined = false;
}

void GPUTerrainRendererCombiner::ForgetCopiedOutput() {
    // Only a copy of a combiner that was combined wakes with output. The mesh stays the original's.
    for (const Handle<MeshRenderer>& source : std::exchange(output.disabledSources, {})) {
        // The copied handles may point into this copy or still at the original's objects. Only
        // what lies below this transform is touched, so that the original keeps its output.
        if (source && source->transform().IsChildOf(transform())) source->SetEnabled(true);
    }
    if (output.root && output.root->transform().IsChildOf(transform())) {
        // Hides the duplicate at once, whenever the destruction takes effect.
        output.root->SetActive(false);
        Destroy(output.root);
    }
    output = {};
}

}  // namespace vantrel::Dorvan
