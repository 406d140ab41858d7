#pragma once

#include "content/GameLayers.h"
#include "content/levels/LevelDescription.h"
#include "dorvan/cache/LevelAssets.h"
#include "dorvan/terrain/TerrainRig.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Camera;
class Environment;
class GameManager;
class Level;
class StaticShadowMap;
class Track;

/// A level's scene while it is being built: the objects made so far, and ways to place more along the road.
/// Nothing in it is awake yet, and the terrain does not exist until the level initialises.
struct LevelScene {
    static constexpr float kRoadStart = -48;  ///< world z
    static constexpr float kRunOut = 120;     ///< road beyond the finish, m

    const LevelDescription& description;
    Handle<SceneObject> root;
    Handle<Level> level;
    Handle<Track> track;
    Dorvan::TerrainRig terrain;  ///< empty without ground
    Handle<Environment> environment;
    Handle<StaticShadowMap> staticShadows;
    Handle<Camera> camera;
    Handle<GameManager> game;

    float RoadEnd() const { return description.Length() + kRunOut; }
    /// The track distance at which the road reaches a world z.
    float TrackDistanceAt(float z) const;
    /// The world point `x` to the right of and `y` above where the road's centre reaches `z`.
    Vec3 RoadPoint(float z, float x = 0, float y = 0) const;
    /// Level, and facing the way that the road goes there.
    Quat RoadHeading(float z) const;
    /// How the road is built at a world z.
    RoadStretch StretchAt(float z) const;

    /// A new child of the root.
    Handle<SceneObject> Add(std::string name, const Vec3& position = kZero, const Quat& rotation = kIdentity) const;
    /// A new child of the track, which keeps it at `RoadPoint` and `RoadHeading`.
    Handle<SceneObject> AddAtRoad(std::string name, float z, float x = 0, float y = 0) const;
    /// A new child of the terrain, which comes to rest on the ground `x` to the right of the road once that exists.
    Handle<SceneObject> AddOnGround(std::string name, float z, float x, float yaw = 0) const;

    /// An asset of this level that is built once, and not again at every retry. It goes when another level starts.
    template <class T, class Build>
    Handle<T> Shared(std::string_view name, Build&& build) const {
        return Dorvan::LevelAssets::Shared<T>(description.name, name, std::forward<Build>(build));
    }
};

}  // namespace vantrel
