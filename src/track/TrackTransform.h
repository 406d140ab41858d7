#pragma once

#include "track/TrackSceneTool.h"

namespace vantrel {

/// Places its object at track coordinates. It moves when the track asks, not when it is enabled.
class TrackTransform : public TrackSceneTool {
public:
    Vec3 trackPosition;
    Quat trackRotation;
    bool usePathOrientation = false;  ///< pitch and roll with the path, instead of only turning with it

    /// Does nothing while the component is inactive or disabled.
    void UpdateTransform();

private:
    void OnTrackUpdated() override { UpdateTransform(); }
    void OnDrawAids(bool selected) override;
};

}  // namespace vantrel
