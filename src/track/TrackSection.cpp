/*
 * Merges the pieces of a stretch of road into one straight visual mesh and one straight collision
 * mesh, which trackMeshFilter then bends along the track. UpdateTrackMeshes tries the level cache
 * first, and on a miss it lays out the pieces, merges and bends them and stores the result. The
 * section releases the straight meshes it built unless the cache manages them; adopted ones are
 * not recorded in builtVisual or builtCollider, so they are not its to release.
 */
#include "track/TrackSection.h"

#include "dorvan/scatter/CombineInstances.h"
#include "dorvan/terrain/HeightmapStamp.h"
#include "engine/gfx/MeshIndices.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "track/MeshWelder.h"
#include "track/TrackCaches.h"
#include "track/TrackMeshFilter.h"

namespace vantrel {
namespace {

constexpr float kLeastZScale = 0.01f;

/// The parts of all pieces that are drawn with one material.
struct MaterialGroup {
    Handle<Material> material;
    std::vector<CombineInstance> parts;
};

Mat4 PartMatrix(const Mat4& placement, const SceneObject& root, const Component& part) {
    // Read from the right: the part's local space to world, world to the prefab root's space, then
    // to the piece's place. Where the prefab itself stands cancels out: with the root at x = 10, a
    // part at x = 12 and a placement that shifts by 50, the part lands at x = 52.
    return placement * root.transform().WorldToLocal() * part.transform().LocalToWorld();
}

void CollectVisualParts(const SceneObject& prefab, const Mat4& placement, std::vector<MaterialGroup>& groups) {
    for (const Handle<MeshFilter>& filter : prefab.GetComponentsInChildren<MeshFilter>()) {
        const auto renderer = filter->GetComponent<Renderer>();
        if (!renderer || !filter->sharedMesh) continue;
        // A submesh without a material slot is left out, so three submeshes with two materials
        // give two parts. An empty slot is skipped below.
        const int count =
            std::min(filter->sharedMesh->SubMeshCount(), static_cast<int>(renderer->sharedMaterials.size()));
        for (int subMesh = 0; subMesh < count; ++subMesh) {
            const Handle<Material>& material = renderer->sharedMaterials[subMesh];
            if (!material) continue;
            auto group = std::ranges::find(groups, material, &MaterialGroup::material);
            if (group == groups.end()) group = groups.insert(group, {material, {}});
            group->parts.push_back({filter->sharedMesh, subMesh, PartMatrix(placement, prefab, *filter)});
        }
    }
}

void CollectCollisionParts(const SceneObject& prefab, const Mat4& placement, std::vector<CombineInstance>& parts) {
    for (const Handle<MeshCollider>& collider : prefab.GetComponentsInChildren<MeshCollider>()) {
        const Handle<Mesh> mesh = collider->SharedMesh();
        for (int subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh) {
            parts.push_back({mesh, subMesh, PartMatrix(placement, prefab, *collider)});
        }
    }
}

}  // namespace

void TrackSection::OnEnable() {
    TrackSceneTool::OnEnable();
    UpdateTrackSection();
}

void TrackSection::OnFrame() {
    // The flag is read and cleared in one step, so that one move causes one rebuild. During play
    // the first test fails and the flag stays as it is.
    if (!Time::IsPlaying() && std::exchange(transform().hasChanged, false)) UpdateTrackSection();
}

void TrackSection::OnDestroy() {
    TrackSceneTool::OnDestroy();
    ReleaseStraightMeshes();
}

void TrackSection::UpdateTrackSection() {
    if (track()) UpdateTrackMeshes();
}

void TrackSection::UpdateTrackMeshes() {
    if (!trackMeshFilter) trackMeshFilter = GetComponent<TrackMeshFilter>();
    if (!trackMeshFilter) return;

    ReleaseStraightMeshes();
    if (TryAdoptFromCache()) return;

    // Zero, negative and tiny scales become 1 and not the least value: 0.005 turns into 1, while
    // 0.01 is kept. The field itself is changed, before LayOut runs.
    if (zScale < kLeastZScale) zScale = 1;
    trackMeshFilter->mesh = nullptr;
    trackMeshFilter->colliderSourceMesh = nullptr;
    if (segmentPrefab || startPrefab || endPrefab || !centralSegments.empty()) BuildFinalMeshes(LayOut());
}

bool TrackSection::TryAdoptFromCache() {
    const auto entry = TrackSectionCache::TryGet(ActiveCacheKey());
    if (!entry) return false;
    trackMeshFilter->mesh = entry->straightVisual;
    trackMeshFilter->colliderSourceMesh = entry->straightCollider;
    trackMeshFilter->ShowDeformed(entry->deformedVisual, entry->deformedCollider);
    // An entry without materials leaves the renderer's own in place.
    if (trackMeshFilter->meshRenderer && !entry->materials.empty()) {
        trackMeshFilter->meshRenderer->sharedMaterials = entry->materials;
    }
    NotifyStamp();
    return true;
}

void TrackSection::BuildFinalMeshes(const std::vector<Piece>& pieces) {
    trackMeshFilter->mesh = builtVisual = BuildVisualMesh(pieces);
    trackMeshFilter->colliderSourceMesh = builtCollider = BuildCollisionMesh(pieces);
    // Bending needs both straight meshes in place on the filter. Storing comes last, because
    // StoreInCache reads the bent meshes back from the components that this call fills.
    trackMeshFilter->UpdateTrackMesh();
    NotifyStamp();
    StoreInCache();
}

/// Also gives the renderer the materials of the submeshes.
Handle<Mesh> TrackSection::BuildVisualMesh(const std::vector<Piece>& pieces) const {
    std::vector<MaterialGroup> groups;
    for (const Piece& piece : pieces) CollectVisualParts(*piece.prefab, piece.placement, groups);
    // With nothing to draw, the renderer keeps the materials it had.
    if (groups.empty()) return nullptr;
    // Sorting by name keeps the submesh order independent of the order of the pieces; materials of
    // equal name stay in the order in which they were found.
    std::ranges::stable_sort(groups, {}, [](const MaterialGroup& group) { return group.material->Name(); });

    MeshData data;
    std::vector<Handle<Material>> materials;
    size_t sourceVertices = 0;
    for (const MaterialGroup& group : groups) {
        for (const CombineInstance& part : group.parts) {
            // The number of materials so far is the submesh to fill, so the group's own material
            // may be added only after this loop. The second group is appended while the list holds
            // one, goes into submesh 1 and gets materials[1].
            data.AppendSubMesh(part.mesh->Data(), part.subMesh, part.transform, materials.size());
        }
        sourceVertices += Dorvan::WholeVertexCount(group.parts);
        materials.push_back(group.material);
    }
    data.indexFormat = IndexFormatFor(sourceVertices);
    if (const auto renderer = GetComponent<Renderer>()) renderer->sharedMaterials = materials;
    return Create<Mesh>(std::move(data), "TrackSection_Visuals");
}

Handle<Mesh> TrackSection::BuildCollisionMesh(const std::vector<Piece>& pieces) const {
    std::vector<CombineInstance> parts;
    for (const Piece& piece : pieces) CollectCollisionParts(*piece.prefab, piece.placement, parts);
    if (parts.empty()) return nullptr;
    MeshData data = Dorvan::CombineIntoOneSubMesh(parts);
    // Welding builds a new mesh with new normals from the positions and triangles; without it the
    // combined data is moved on unchanged.
    return Create<Mesh>(weldCollisionMesh ? MeshWelder::WeldVertices(data, weldThreshold) : std::move(data));
}

void TrackSection::StoreInCache() const {
    const TrackMeshFilter& filter = *trackMeshFilter;
    TrackSectionCache::Entry entry{filter.mesh, filter.colliderSourceMesh};
    if (filter.meshFilter) entry.deformedVisual = filter.meshFilter->sharedMesh;
    // Without a collision source the collider shows the visual copy, and the entry then names the
    // same bent mesh twice.
    if (filter.meshCollider) entry.deformedCollider = filter.meshCollider->SharedMesh();
    if (filter.meshRenderer) entry.materials = filter.meshRenderer->sharedMaterials;
    TrackSectionCache::Store(ActiveCacheKey(), std::move(entry));
}

void TrackSection::ReleaseStraightMeshes() {
    TrackSectionCache::DestroyUnlessManaged(builtVisual);
    TrackSectionCache::DestroyUnlessManaged(builtCollider);
}

void TrackSection::NotifyStamp() const {
    if (const auto stamp = GetComponent<Dorvan::HeightmapStamp>()) stamp->NotifyChange();
}

}  // namespace vantrel
