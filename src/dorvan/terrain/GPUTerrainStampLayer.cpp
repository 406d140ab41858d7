/*
 * Collects the matrices of the marker objects under a layer and uploads them as stamp shapes.
 * Outside play mode it polls the markers each frame and requests an update when one has moved or
 * the set has changed. The transforms' change flags are consumed by that poll, so each move is
 * reported once.
 */
#include "dorvan/terrain/GPUTerrainStampLayer.h"

#include "engine/gfx/MeshRenderer.h"

namespace vantrel::Dorvan {

void GPUTerrainStampLayer::CollectData(const Vec3& /*captureCenter*/) {
    cachedMatrices.clear();
    if (!muteLayer) {
        // A muted layer skips this loop and uploads an empty list.
        for (const Handle<Transform>& marker : Markers()) cachedMatrices.push_back(marker->LocalToWorld());
    }
    UpdateBuffer(cachedMatrices);
}

void GPUTerrainStampLayer::BindShapes(PropertyBlock& properties) const {
    properties.SetFloat("_Hardness", hardness);
}

void GPUTerrainStampLayer::OnStart() {
    if (!Time::IsPlaying()) return;
    // Switched-off markers are still found by Markers, which includes inactive objects, so later
    // collections keep painting them.
    for (const Handle<Transform>& marker : Markers()) marker->object().SetActive(false);
}

void GPUTerrainStampLayer::OnFrame() {
    if (Time::IsPlaying()) return;
    bool changed = std::exchange(transform().hasChanged, false);
    // Comparing the whole list notices markers that were added, removed or reordered, even if none
    // of them moved.
    if (std::vector<Handle<Transform>> markers = Markers(); markers != watchedTransforms) {
        watchedTransforms = std::move(markers);
        changed = true;
    }
    // The exchange must run for every marker, even once a change is known. A flag left set would
    // cause a second update on the next frame.
    for (const Handle<Transform>& marker : watchedTransforms) changed |= std::exchange(marker->hasChanged, false);
    if (changed) TriggerUpdate();
}

void GPUTerrainStampLayer::OnChildrenChanged() {
    watchedTransforms = Markers();
    TriggerUpdate();
}

std::vector<Handle<Transform>> GPUTerrainStampLayer::Markers() const {
    std::vector<Handle<Transform>> markers;
    for (const auto& renderer : object().GetComponentsInChildren<MeshRenderer>(/*includeInactive=*/true)) {
        markers.emplace_back(&renderer->transform());
    }
    return markers;
}

}  // namespace vantrel::Dorvan
