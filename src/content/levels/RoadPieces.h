/// The templates from which a level's track sections are laid, in that level's style. All are built once a level.
#pragma once

#include "content/levels/LevelScene.h"

namespace vantrel {

class Material;
class TrackSection;

namespace RoadPieces {

constexpr float kLength = 4;         ///< of every piece but the ramp, m
constexpr float kKerbWidth = 0.9f;   ///< m
constexpr float kRailInset = 0.35f;  ///< from the kerb's outer edge to the rail's inner face, m
constexpr float kBedDepth = 0.35f;   ///< from the road's surface down to the ground beside it, m

/// Everything beside the tarmac is drawn with this.
Handle<Material> RoadsideMaterial(const LevelScene& scene);

/// The piece whose middle is at world z; it is the `index`th along the road.
Handle<SceneObject> Road(const LevelScene& scene, float z, int index);
/// A piece that is barred at its near end.
Handle<SceneObject> Barrier(const LevelScene& scene);
/// One metre wide, high and long, to be scaled by its section.
Handle<SceneObject> Ramp(const LevelScene& scene);
/// A stamp that is level under the road, and from there climbs at `slope` or, if that is negative, falls.
Handle<SceneObject> Bed(const LevelScene& scene, float slope);
/// Takes up a piece's place and shows nothing.
Handle<SceneObject> Nothing();

/// A new child of the track with a section that has no pieces yet.
Handle<TrackSection> AddSection(const LevelScene& scene, std::string name);
/// Makes a section span the track, with `pieceAt(worldZ, index)` for every piece between its two ends.
void LayAlongTrack(const LevelScene& scene, TrackSection& section, const Handle<SceneObject>& endPiece,
                   const std::function<Handle<SceneObject>(float, int)>& pieceAt);

}  // namespace RoadPieces
}  // namespace vantrel
