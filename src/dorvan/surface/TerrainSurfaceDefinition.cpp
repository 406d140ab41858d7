/*
 * Samples the terrain once for each contact and weighs the global layers and those of the
 * surrounding volumes against that same sample. Volumes enter and leave through registration,
 * which merely marks the list as unsorted; the sorting waits for a contact that has layers or
 * volumes to evaluate.
 */
#include "dorvan/surface/TerrainSurfaceDefinition.h"

#include "dorvan/surface/SurfaceEvents.h"
#include "dorvan/surface/TerrainSurfaceVolume.h"
#include "dorvan/terrain/GPUTerrainSurfaceQuery.h"

namespace vantrel::Dorvan {

void TerrainSurfaceDefinition::ProcessImpact(const Vec3& point, const Vec3& velocity) {
    if (!surfaceQuery) return;
    // This is a copy, so event handlers may register or unregister volumes without disturbing the
    // loop below. It is taken before the sort and so keeps the previous order for this contact.
    const std::vector<Handle<TerrainSurfaceVolume>> volumes = VolumesAround(point);
    if (globalLayers.empty() && volumes.empty()) return;
    if (std::exchange(needsSort, false)) SortVolumes();

    const Color detail = surfaceQuery->GetDetailAtPosition(point);
    float height = 0;
    Vec3 normal;  // straight up where there is no terrain
    surfaceQuery->SamplePlacementData(point, height, normal);

    const auto evaluate = [&](const std::vector<TerrainSurfaceLayer>& layers) {
        for (const TerrainSurfaceLayer& layer : layers) {
            const float intensity = layer.Intensity(detail);
            if (layer.surfaceTag.empty() || intensity <= kMinSurfaceIntensity) continue;
            SurfaceEvents::Dispatch(layer.surfaceTag, point, velocity, intensity, normal);
        }
    };
    evaluate(globalLayers);
    for (const Handle<TerrainSurfaceVolume>& volume : volumes) {
        // Tested again, because a handler of an earlier event may have destroyed the volume.
        if (volume) evaluate(volume->layers);
    }
}

void TerrainSurfaceDefinition::RegisterVolume(const Handle<TerrainSurfaceVolume>& volume) {
    if (std::ranges::count(activeVolumes, volume) > 0) return;
    activeVolumes.push_back(volume);
    needsSort = true;
}

void TerrainSurfaceDefinition::UnregisterVolume(const Handle<TerrainSurfaceVolume>& volume) {
    // Erasing keeps the order of the rest, so no new sort is needed.
    std::erase(activeVolumes, volume);
}

std::vector<Handle<TerrainSurfaceVolume>> TerrainSurfaceDefinition::VolumesAround(const Vec3& point) const {
    std::vector<Handle<TerrainSurfaceVolume>> around;
    for (const Handle<TerrainSurfaceVolume>& volume : activeVolumes) {
        if (volume && volume->Contains(point)) around.push_back(volume);
    }
    return around;
}

void TerrainSurfaceDefinition::SortVolumes() {
    // Dead handles have to go first, since the sort reads `priority` through each one. Priorities
    // 0, 5, 5 become 5, 5, 0, with equal ones staying in order of registration.
    std::erase_if(activeVolumes, [](const auto& volume) { return !volume; });
    std::ranges::stable_sort(activeVolumes, std::greater(), [](const auto& volume) { return volume->priority; });
}

}  // namespace vantrel::Dorvan
