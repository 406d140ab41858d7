/*
 * Connects a tool to its road's events. Subscribe drops the old connection first, so enabling a
 * tool again does not register it twice. It remembers the track it joined, because by the time of
 * Unsubscribe track() may find a different one above the object.
 */
#include "track/TrackSceneTool.h"

#include "track/Track.h"

namespace vantrel {

Handle<Track> TrackSceneTool::track() const {
    return assignedTrack ? assignedTrack : object().GetComponentInParent<Track>();
}

void TrackSceneTool::SetTrack(const Handle<Track>& newTrack) {
    if (newTrack == assignedTrack) return;
    assignedTrack = newTrack;
    Subscribe();
}

void TrackSceneTool::Subscribe() {
    Unsubscribe();
    subscribedTrack = track();
    if (!subscribedTrack) return;
    subscribedTrack->OnTrackModified.Add(this, &TrackSceneTool::OnTrackModified);
    subscribedTrack->OnTrackUpdateAll.Add(this, &TrackSceneTool::OnUpdateAll);
}

void TrackSceneTool::Unsubscribe() {
    if (!subscribedTrack) return;
    subscribedTrack->OnTrackModified.RemoveAll(this);
    subscribedTrack->OnTrackUpdateAll.RemoveAll(this);
    subscribedTrack = Handle<Track>();
}

void TrackSceneTool::OnTrackModified() {
    if (trackAutoUpdateMode == UpdateMode::OnTrackModified) OnTrackUpdated();
}

}  // namespace vantrel
