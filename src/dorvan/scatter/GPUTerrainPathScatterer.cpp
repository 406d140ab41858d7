/*
 * Walks the paths at fixed steps, samples the terrain under each step and stands a copy of the
 * template there. Outside play mode the copies stay, and edits, path updates and terrain changes
 * rebuild them. While playing, a routine merges them into one mesh a frame later, stores the
 * result in a cache and destroys the copies. A later generation that finds its key in the cache
 * skips the spawning and presents the stored mesh. Both ways meet in Present(), which reads
 * physicsInstances to place the colliders, so that list has to be filled beforehand.
 */
#include "dorvan/scatter/GPUTerrainPathScatterer.h"

#include "dorvan/paths/PathContainer.h"
#include "dorvan/scatter/ColliderCopies.h"
#include "dorvan/scatter/CombineInstances.h"
#include "dorvan/scatter/MaterialVariants.h"
#include "dorvan/terrain/GPUTerrainObjectPlacer.h"
#include "dorvan/terrain/GPUTerrainSurfaceQuery.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/Instantiate.h"

namespace vantrel::Dorvan {
namespace {

// OnEdited() raises the spacing to this, while GenerateInternal() refuses values up to
// kUselessSpacing, which can still arrive from code. A spacing of zero would keep SpawnAlong()
// from ever reaching the end of the path.
constexpr float kMinAuthoredSpacing = 0.1f;
constexpr float kUselessSpacing = 0.01f;

// Guards against directions too short to give a usable rotation.
Vec3 OrIfZero(const Vec3& direction, const Vec3& fallback) {
    return LengthSquared(direction) < Square(kMinDirectionLength) ? fallback : direction;
}

}  // namespace

// While playing, this only fills in the references: the build then waits for InitializeRuntime()
// or QueueGeneration(), and no event is followed.
void GPUTerrainPathScatterer::OnEnable() {
    if (!generator) generator = object().GetComponentInParent<GPUTerrainGenerator>();
    if (!pathContainer) pathContainer = GetComponent<PathContainer>();
    if (Time::IsPlaying()) return;
    // Keeps a second enabling from adding the same handlers twice.
    Unsubscribe();
    if (pathContainer) pathContainer->pathUpdated.Add(this, &GPUTerrainPathScatterer::OnPathUpdated);
    if (generator) generator->OnGenerationComplete.Add(this, &GPUTerrainPathScatterer::OnTerrainRegenerated);
    GenerateInternal();
}

void GPUTerrainPathScatterer::OnDisable() {
    Unsubscribe();
    Clear();
}

void GPUTerrainPathScatterer::OnEdited() {
    spacing = std::max(spacing, kMinAuthoredSpacing);
    if (!Time::IsPlaying() && IsActiveAndEnabled()) GenerateInternal();
}

void GPUTerrainPathScatterer::OnPathUpdated() {
    if (autoUpdate) GenerateInternal();
}

void GPUTerrainPathScatterer::OnTerrainRegenerated(DirtyType flags) {
    if (autoUpdate && ChangesMaps(flags)) GenerateInternal();
}

void GPUTerrainPathScatterer::Unsubscribe() {
    if (pathContainer) pathContainer->pathUpdated.RemoveAll(this);
    if (generator) generator->OnGenerationComplete.RemoveAll(this);
}

void GPUTerrainPathScatterer::GenerateInternal() {
    if (!pathContainer || !prefab || !generator || spacing <= kUselessSpacing) return;
    if (!sharedMaterial) {
        if (!Time::IsPlaying()) return;
        return Log::Warning(
            "[PathScatter] {}: sharedMaterial is null -- skipping. Assign a material on the inspector to enable "
            "combine.",
            Name());
    }
    // A hit has already replaced the old output, so neither spawning nor merging follows.
    if (TryAdoptFromCache()) return;
    // What an earlier generation placed goes even when this one cannot place anything.
    Clear();
    const auto surface = generator->GetComponent<GPUTerrainSurfaceQuery>();
    if (!surface) return Log::Warning("Missing GPUTerrainSurfaceQuery");

    for (int index = 0; index < pathContainer->PathCount(); ++index) {
        const auto path = pathContainer->GetVertexPath(index);
        if (path && path->NumPoints() >= 2) SpawnAlong(*path, *surface);
    }
    if (Time::IsPlaying() && object().IsActiveInHierarchy()) combining = StartRoutine(CombineDeferred());
}

bool GPUTerrainPathScatterer::TryAdoptFromCache() {
    std::optional<PathScatterEntry> entry = GPUTerrainPathScatterCache::TryGet(ActiveCacheKey());
    if (!entry) return false;
    // Has to come before the assignment, because Clear() empties physicsInstances too.
    Clear();
    physicsInstances = std::move(entry->physicsInstances);
    Present(entry->combinedMesh);
    return true;
}

void GPUTerrainPathScatterer::SpawnAlong(const VertexPath& path, const GPUTerrainSurfaceQuery& surface) {
    for (int step = 0;; ++step) {
        // Multiplied out from the step instead of summed up, so that rounding errors don't build
        // up along the path. With a length of 20, a spacing of 5 and no offset, copies stand at 0,
        // 5, 10, 15 and 20.
        const float distance = startOffset + static_cast<float>(step) * spacing;
        // Written as a negation so that a NaN distance ends the loop as well.
        if (!(distance <= path.length)) return;
        // Looping would put the copy at the very end on top of the first.
        const auto end = distance < path.length ? EndOfPathInstruction::Loop : EndOfPathInstruction::Stop;
        const Vec3 point = path.GetPointAtDistance(distance, end);
        float height = 0;
        Vec3 normal;
        // A point without terrain data loses its copy, but the later ones keep their distances.
        if (!surface.SamplePlacementData(point, height, normal)) continue;
        SpawnInstance({point.x, height + heightOffset, point.z},
                      Orientation(path.GetDirectionAtDistance(distance, end), normal));
    }
}

// Applies localRotation first, then the heading, then the tilt. The direction is flattened
// beforehand, so a climbing path doesn't pitch the copy; only the ground does. On a normal leaning
// 30 degrees, an alignmentStrength of 0.5 tilts by 15. A vertical path direction falls back to
// kForward.
Quat GPUTerrainPathScatterer::Orientation(const Vec3& pathDirection, const Vec3& groundNormal) const {
    const Quat heading = LookRotation(OrIfZero(ProjectOnPlane(pathDirection, kUp), kForward));
    const Quat tilt = FromToRotation(kUp, Slerp(kUp, OrIfZero(groundNormal, kUp), alignmentStrength));
    return tilt * heading * Euler(localRotation);
}

void GPUTerrainPathScatterer::SpawnInstance(const Vec3& position, const Quat& rotation) {
    const Handle<SceneObject> copy = Instantiate(prefab, position, rotation, &transform());
    if (!copy) return;
    // Position and rotation are settled here, so a placer that came with the template is switched
    // off.
    if (const auto placer = copy->GetComponent<GPUTerrainObjectPlacer>()) {
        placer->SetEnabled(false);
        placer->liveUpdateInEditor = false;
    }
    spawnedObjects.push_back(copy);
    // Outlives the copy: the merge destroys the objects, and the colliders are then placed from
    // these records.
    physicsInstances.push_back({position, rotation});
}

Routine GPUTerrainPathScatterer::CombineDeferred() {
    co_await NextFrame();
    CombineSpawnedMeshes();
}

void GPUTerrainPathScatterer::CombineNow() {
    if (!Time::IsPlaying()) return;
    // Without this, the waiting routine would run a second merge in the next frame, with the
    // copies already gone.
    combining.Stop();
    CombineSpawnedMeshes();
}

void GPUTerrainPathScatterer::CombineSpawnedMeshes() {
    if (spawnedObjects.empty()) return Log::Warning("[PathScatter] {}: combine skipped, no spawned instances.", Name());
    // Checked again because a frame can pass between spawning and merging.
    if (!sharedMaterial) {
        return Log::Warning("[PathScatter] {}: sharedMaterial became null between spawn and combine -- skipping.",
                            Name());
    }
    const std::vector<CombineInstance> parts = CollectSpawnedMeshes();
    if (parts.empty()) {
        return Log::Warning(
            "[PathScatter] {}: combine found 0 source meshes across {} spawned instances. Nothing to merge.", Name(),
            spawnedObjects.size());
    }
    const Handle<Mesh> mesh = CreateMergedMesh(CombineIntoOneSubMesh(parts), "PathCombined_" + Name());
    Present(mesh);
    GPUTerrainPathScatterCache::Store(ActiveCacheKey(), {mesh, physicsInstances});
    // Comes last, so that the copies stay in place when one of the checks above gives up on the
    // merge.
    DestroyAll(spawnedObjects);
}

std::vector<CombineInstance> GPUTerrainPathScatterer::CollectSpawnedMeshes() const {
    const Mat4 worldToLocal = transform().WorldToLocal();
    std::vector<CombineInstance> parts;
    for (const Handle<SceneObject>& copy : spawnedObjects) {
        // A copy may have been destroyed since it was spawned.
        if (!copy) continue;
        for (const Handle<MeshFilter>& filter : copy->GetComponentsInChildren<MeshFilter>(/*includeInactive=*/true)) {
            const Handle<Mesh> mesh = filter->sharedMesh;
            for (int subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh) {
                // Brings the part into this object's space, as the merged mesh hangs below this
                // transform.
                parts.push_back({mesh, subMesh, worldToLocal * filter->transform().LocalToWorld()});
            }
        }
    }
    return parts;
}

void GPUTerrainPathScatterer::Present(const Handle<Mesh>& combinedMesh) {
    const Handle<Material> material = MaterialVariants::ResolveVisualMaterial(
        MaterialVariants::VariantKeeper::PathScatterer, sharedMaterial, contributeToDepthBuffer);
    output.Add("_PathCombined_" + Name(), transform(), combinedMesh, {material, shadowSource, contributeToDepthBuffer},
               OnPathCombinedRendererCreated);
    GeneratePhysicsInternal();
}

void GPUTerrainPathScatterer::GeneratePhysicsInternal() {
    // Old colliders go even if none are wanted any more, and the cap below then counts from zero.
    DestroyAll(physicsRoots);
    if (!generateColliders || !prefab) return;
    const ColliderSet colliders(*prefab, /*includeInactive=*/true);
    if (colliders.IsEmpty()) return;
    for (const auto& [position, rotation] : physicsInstances) {
        if (std::ssize(physicsRoots) >= maxPhysicsCount) return;
        physicsRoots.push_back(colliders.Place(fmt::format("_PathPhysics_{}_{}", prefab->Name(), physicsRoots.size()),
                                               transform(), position, rotation));
    }
}

void GPUTerrainPathScatterer::ReleaseOutput() {
    output.Release<GPUTerrainPathScatterCache>(OnPathCombinedRendererDestroyed);
}

void GPUTerrainPathScatterer::Clear() {
    // A pending merge would find nothing left to merge.
    combining.Stop();
    // Comes before the loop over the children, so that the destroyed event is passed on while the
    // renderer still exists.
    ReleaseOutput();
    spawnedObjects.clear();
    physicsRoots.clear();
    physicsInstances.clear();
    // Iterates over a snapshot, because destroying a child changes the list of children.
    for (const Handle<Transform>& child : std::vector(transform().Children())) {
        if (child) DestroyImmediate(Handle(&child->object()));
    }
}

}  // namespace vantrel::Dorvan
