#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Track;

/// Fails a run in flight when the car has dropped well below the road, has entered a box, or both.
class OffTrackFailTrigger : public Component {
public:
    enum class FailMode { InsideBoundsOnly, InsideBoundsAndBelowTrack, BelowTrackGlobal };

    FailMode failMode = FailMode::BelowTrackGlobal;
    std::vector<Handle<Track>> tracksToCheck;  ///< the nearest one decides
    float verticalFailThreshold = 5;           ///< below the nearest point of the path, m
    bool onlyFailWhileFalling = true;
    float trackCheckRateHz = 20;        ///< most searches of the paths a second; at least 1 is used
    float minTrackRecheckDistance = 2;  ///< that the car must move between two searches, m
    Vec3 boundsCenter;                  ///< local space, like the size
    Vec3 boundsSize{100, 50, 100};
    Color gizmoColor{1, 0, 0, 0.3f};

private:
    /// The latest search of the paths.
    struct TrackQuery {
        Vec3 carPosition;
        float nextCheckTime = 0;  ///< game time, s
        bool isBelowTrack = false;
    };

    void OnStart() override;
    void OnEdited() override { lastQuery.reset(); }
    void OnDrawAids(bool selected) override;

    void Check();
    Bounds Box() const { return Bounds::CenterSize(boundsCenter, boundsSize); }
    bool IsBelowTrack(const Vec3& position);
    std::optional<Vec3> NearestPathPoint(const Vec3& position) const;

    std::optional<TrackQuery> lastQuery;
};

}  // namespace vantrel
