/*
 * Sets an object's height and tilt from the terrain under it, and repeats this whenever the
 * generator reports changed maps. Every snap goes through FindFooting, which samples the surface
 * query at the object's present position. Outside play mode the author's own moves are also
 * followed, with the transform's change flag telling them apart from snaps. Links must be resolved
 * before a snap can succeed.
 */
#include "dorvan/terrain/GPUTerrainObjectPlacer.h"

#include "dorvan/terrain/GPUTerrainSurfaceQuery.h"

namespace vantrel::Dorvan {

void GPUTerrainObjectPlacer::OnEnable() {
    ResolveLinks();
    if (generator) generator->OnGenerationComplete.Add(this, &GPUTerrainObjectPlacer::OnPipelineUpdated);
}

void GPUTerrainObjectPlacer::OnStart() {
    if (Time::IsPlaying()) InitializeRuntime();
}

void GPUTerrainObjectPlacer::OnFrame() {
    if (Time::IsPlaying() || !liveUpdateInEditor || !transform().hasChanged) return;
    // The author's rotation is stored relative to the slope at the new position, so the snap below
    // gives it back unchanged. On a slope tilted 20 degrees about x, an object turned to 30 about
    // x stores 10, and the snap makes 20 + 10 = 30.
    if (const auto footing = FindFooting())
        localRotation = EulerAngles(Inverse(footing->tilt) * transform().Rotation());
    SnapToTerrain();
}

void GPUTerrainObjectPlacer::OnDisable() {
    if (generator) generator->OnGenerationComplete.Remove(this, &GPUTerrainObjectPlacer::OnPipelineUpdated);
}

void GPUTerrainObjectPlacer::OnEdited() {
    if (Time::IsPlaying() || !IsActiveAndEnabled()) return;
    ResolveLinks();
    SnapToTerrain();
}

void GPUTerrainObjectPlacer::OnPipelineUpdated(DirtyType flags) {
    if (ChangesMaps(flags)) SnapToTerrain();
}

void GPUTerrainObjectPlacer::InitializeRuntime() {
    ResolveLinks();
    // The maps are synchronised first, because the snap samples the query's copies of them.
    if (surfaceQuery) surfaceQuery->SyncData(DirtyType::All);
    SnapToTerrain();
}

bool GPUTerrainObjectPlacer::SnapToTerrain() {
    const std::optional<Footing> footing = FindFooting();
    if (!footing) return false;
    const Vec3 position = transform().Position();
    transform().SetPositionAndRotation({position.x, footing->height + heightOffset, position.z},
                                       footing->tilt * Euler(localRotation));
    transform().hasChanged = false;  // a snap is not the author's move
    return true;
}

void GPUTerrainObjectPlacer::ResolveLinks() {
    // A generator once set is kept, while the query is looked up afresh on the generator's own
    // object at each call.
    if (!generator) generator = object().GetComponentInParent<GPUTerrainGenerator>();
    if (generator) surfaceQuery = generator->GetComponent<GPUTerrainSurfaceQuery>();
}

std::optional<GPUTerrainObjectPlacer::Footing> GPUTerrainObjectPlacer::FindFooting() const {
    float height = 0;
    Vec3 normal;
    if (!generator || !surfaceQuery || !surfaceQuery->SamplePlacementData(transform().Position(), height, normal)) {
        return std::nullopt;
    }
    // A zero vector has no direction to turn towards, so it counts as level ground.
    if (normal == kZero) normal = kUp;
    // With a strength of 0.5, a slope of 30 degrees tilts the object by 15.
    return Footing{height, FromToRotation(kUp, Slerp(kUp, normal, alignmentStrength))};
}

}  // namespace vantrel::Dorvan
