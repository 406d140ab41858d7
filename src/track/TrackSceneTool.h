#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Track;

/// Base of the components that rebuild themselves when their track asks. A tool listens from when it is first enabled
/// until it is destroyed, also while disabled; tools answer in the order in which they were enabled.
class TrackSceneTool : public Component {
public:
    enum class UpdateMode : std::int32_t {
        Off,              ///< only `Track::UpdateAllSceneTools` rebuilds the tool
        OnTrackModified,  ///< so does every edit of the path
    };

    UpdateMode trackAutoUpdateMode = UpdateMode::Off;

    /// The assigned track, else the nearest one on this object or above it.
    Handle<Track> track() const;
    void SetTrack(const Handle<Track>& newTrack);

protected:
    void OnEnable() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }

    virtual void Subscribe();
    virtual void Unsubscribe();
    /// Rebuilds the tool.
    virtual void OnTrackUpdated() = 0;

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnTrackModified();
    void OnUpdateAll() { OnTrackUpdated(); }

    Handle<Track> assignedTrack;
    Transient<Handle<Track>> subscribedTrack;
};

}  // namespace vantrel
