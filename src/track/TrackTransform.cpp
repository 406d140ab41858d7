/*
 * Writes an object's track coordinates into its transform and lets the track bend that pose into
 * the world.
 */
#include "track/TrackTransform.h"

#include "engine/gfx/DebugDraw.h"
#include "track/Track.h"

namespace vantrel {

void TrackTransform::UpdateTransform() {
    if (!IsActiveAndEnabled()) return;
    // Reset on every update, because the track converts the transform in place and would otherwise
    // bend an already bent pose.
    transform().SetPositionAndRotation(trackPosition, trackRotation);
    const Handle<Track> road = track();
    if (road && road->deform) road->TrackToWorldTransform(transform(), usePathOrientation);
}

void TrackTransform::OnDrawAids(bool selected) {
    const Handle<Track> road = track();
    if (!selected || !road || !road->deform) return;
    DebugDraw::WireSphere(road->TrackToWorldPoint(trackPosition, usePathOrientation), 0.5f, Color(1, 1, 0));
}

}  // namespace vantrel
