/*
 * Turns the paths under a layer into flat line segments for the detail shader. CollectData
 * rebuilds the list and uploads it, while BindShapes supplies the widths and the fade. Each path
 * container found is also subscribed to, so an edited path requests an update, and a change of
 * children renews the subscriptions.
 */
#include "dorvan/terrain/GPUTerrainPathLayer.h"

#include "dorvan/paths/PathContainer.h"

namespace vantrel::Dorvan {

void GPUTerrainPathLayer::CollectData(const Vec3& captureCenter) {
    cachedSegments.clear();
    // Muting drops the segments and the buffer too, so nothing collected earlier remains to be
    // drawn.
    if (muteLayer) return ReleaseBuffer();
    for (const Handle<PathContainer>& container : Containers()) {
        for (int index = 0; index < container->PathCount(); ++index) {
            if (const auto path = container->GetVertexPath(index)) AppendSegments(*path, captureCenter);
        }
    }
    UpdateBuffer(cachedSegments);
}

void GPUTerrainPathLayer::AppendSegments(const VertexPath& path, const Vec3& captureCenter) {
    const int points = path.NumPoints();
    if (points < 2) return;
    // A closed loop has one segment more, from the last point back to the first: 4 points give 3
    // segments when open and 4 when closed, the last from point 3 to (3 + 1) % 4 = 0.
    const int segments = path.isClosedLoop ? points : points - 1;
    for (int i = 0; i < segments; ++i) {
        const Vec3 start = path.GetPoint(i) - captureCenter;
        const Vec3 end = path.GetPoint((i + 1) % points) - captureCenter;
        cachedSegments.emplace_back(start.x, start.z, end.x, end.z);
    }
}

void GPUTerrainPathLayer::BindShapes(PropertyBlock& properties) const {
    properties.SetFloat("_LineThickness", lineThickness);
    properties.SetFloat("_MaxDistance", maxDistance);
    properties.SetFloat("_Smoothness", smoothness);
}

void GPUTerrainPathLayer::OnDisable() {
    GPUTerrainDetailLayer::OnDisable();
    UnsubscribeFromPaths();
}

void GPUTerrainPathLayer::OnChildrenChanged() {
    RefreshSubscriptions();
    TriggerUpdate();
}

std::vector<Handle<PathContainer>> GPUTerrainPathLayer::Containers() const {
    return object().GetComponentsInChildren<PathContainer>(/*includeInactive=*/true);
}

void GPUTerrainPathLayer::RefreshSubscriptions() {
    // Unsubscribing first keeps a container that is still a child from being listened to twice,
    // which would request two updates for one edit.
    UnsubscribeFromPaths();
    SubscribeToPaths();
}

void GPUTerrainPathLayer::SubscribeToPaths() {
    // The list is remembered because a container that has since left the hierarchy could no longer
    // be found through Containers when its subscription has to end.
    subscribedPaths = Containers();
    for (const auto& container : subscribedPaths) container->pathUpdated.Add(this, &GPUTerrainPathLayer::TriggerUpdate);
}

void GPUTerrainPathLayer::UnsubscribeFromPaths() {
    for (const auto& container : subscribedPaths) {
        // A container may have been destroyed since it was subscribed to.
        if (container) container->pathUpdated.RemoveAll(this);
    }
    subscribedPaths.clear();
}

}  // namespace vantrel::Dorvan
