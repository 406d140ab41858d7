#pragma once

namespace vantrel {

struct LevelScene;

/// A dressing for a road with bends: invisible gates that turn the camera to look the way that the road goes on.
struct TurnZones {
    float step = 3;        ///< by how much the road must have turned for another gate, degrees
    float lookAhead = 45;  ///< the camera takes a second or so to come round, so it is sent the heading this far on, m

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
