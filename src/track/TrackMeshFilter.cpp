/*
 * Copies the straight source meshes, bends the copies along the road and puts them on the mesh
 * filter and collider, leaving the sources untouched. UpdateTrackMesh makes new copies, while
 * ShowDeformed takes finished meshes; both end by releasing the previous copies unless the section
 * cache manages them.
 */
#include "track/TrackMeshFilter.h"

#include "engine/gfx/MeshIndices.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "track/Track.h"
#include "track/TrackCaches.h"

namespace vantrel {

void TrackMeshFilter::OnEnable() {
    TrackSceneTool::OnEnable();
    FindTargets();
}

void TrackMeshFilter::OnDestroy() {
    TrackSceneTool::OnDestroy();
    ReleaseCopies();
}

void TrackMeshFilter::FindTargets() {
    if (!meshFilter) meshFilter = GetComponent<MeshFilter>();
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
    if (!meshCollider) meshCollider = GetComponent<MeshCollider>();
}

void TrackMeshFilter::UpdateTrackMesh(bool /*force*/) {
    FindTargets();
    Handle<Mesh> visual, collision;
    if (mesh) visual = MakeCopy(*mesh, "Visual", bakeLinearCoordsToUV2);
    if (colliderSourceMesh && meshCollider) collision = MakeCopy(*colliderSourceMesh, "Collider", false);
    // This must run before the two fields below are set, because it releases what they hold: set
    // earlier, they would name the new copies. It also switches the components over first, so that
    // they do not keep a released mesh.
    ShowDeformed(visual, collision ? collision : visual);
    visualCopy = visual;
    colliderCopy = collision;
}

void TrackMeshFilter::ShowDeformed(const Handle<Mesh>& visual, const Handle<Mesh>& collision) {
    FindTargets();
    if (meshFilter) meshFilter->sharedMesh = visual;
    if (meshCollider) meshCollider->SetSharedMesh(collision);
    ReleaseCopies();
}

Handle<Mesh> TrackMeshFilter::MakeCopy(const Mesh& source, const char* fallbackName, bool bakeLinearCoords) const {
    MeshData data = source.Data();
    data.tangents.clear();  // bending would leave them wrong
    data.indexFormat = IndexFormatFor(data.positions.size());
    if (bakeLinearCoords) {
        // Cleared first, as the source may bring its own channel 1 and the new values are
        // appended. Bending overwrites the channel with track coordinates, so these values last
        // when there is no road or its deform is off.
        data.uv[1].clear();
        for (const Vec3& position : data.positions) data.uv[1].emplace_back(position.x, position.z);
    }
    auto copy = Create<Mesh>(std::move(data), (source.Name().empty() ? fallbackName : source.Name()) + "_DeformCopy");
    const Handle<Track> road = track();
    if (road && road->deform) road->TrackToWorldDeform(*copy, meshFilter ? meshFilter->transform() : transform());
    return copy;
}

void TrackMeshFilter::ReleaseCopies() {
    TrackSectionCache::DestroyUnlessManaged(visualCopy);
    TrackSectionCache::DestroyUnlessManaged(colliderCopy);
}

}  // namespace vantrel
