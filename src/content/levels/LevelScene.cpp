/*
 * Turns a world z into places on the winding road and puts new objects there. Points, headings and
 * track positions all rest on the distance that TrackDistanceAt finds, so the track must be set
 * before they are asked for. Objects start under the root and are then moved under the track or
 * the terrain.
 */
#include "content/levels/LevelScene.h"

#include "dorvan/terrain/GPUTerrainObjectPlacer.h"
#include "track/Track.h"
#include "track/TrackTransform.h"

namespace vantrel {

float LevelScene::TrackDistanceAt(float z) const {
    const auto ground = track->XZVertexPath();
    const std::vector<Vec3>& points = ground->localPoints;
    // The points must ascend in z. Leaving both ends out of the search keeps next - 1 a valid
    // index even for a z off the road. With points at z 0, 10 and 20, a z of 14 gives next = 2 and
    // a share of 0.4.
    const auto reached =
        std::ranges::lower_bound(points.begin() + 1, points.end() - 1, z, {}, [](Vec3 p) { return p.z; });
    const int next = static_cast<int>(reached - points.begin());
    const Dorvan::VertexPath::TimeOnPathData place{next - 1, next, InverseLerp(points[next - 1].z, points[next].z, z)};
    return place.Interpolate(ground->cumulativeLengthAtEachVertex);
}

Vec3 LevelScene::RoadPoint(float z, float x, float y) const {
    return track->TrackToWorldPoint({x, y, TrackDistanceAt(z)});
}

Quat LevelScene::RoadHeading(float z) const {
    return LookRotation(ProjectOnPlane(track->EvaluateAtDistance(TrackDistanceAt(z)).direction, kUp));
}

RoadStretch LevelScene::StretchAt(float z) const {
    // Stretches must be sorted by their start. One from 100 covers 100 itself, while 99 falls to
    // the stretch before, or to a default one.
    const auto next = std::ranges::upper_bound(description.stretches, z, {}, &RoadStretch::from);
    return next == description.stretches.begin() ? RoadStretch{} : *std::prev(next);
}

Handle<SceneObject> LevelScene::Add(std::string name, const Vec3& position, const Quat& rotation) const {
    auto object = SceneObject::Create(std::move(name), root);
    object->transform().SetPositionAndRotation(position, rotation);
    return object;
}

Handle<SceneObject> LevelScene::AddAtRoad(std::string name, float z, float x, float y) const {
    auto object = Add(std::move(name), RoadPoint(z, x, y), RoadHeading(z));
    object->transform().SetParent(&track->transform());
    object->AddComponent<TrackTransform>()->trackPosition = {x, y, TrackDistanceAt(z)};
    return object;
}

Handle<SceneObject> LevelScene::AddOnGround(std::string name, float z, float x, float yaw) const {
    auto object = Add(std::move(name), RoadPoint(z, x), Euler(0, yaw, 0));
    object->transform().SetParent(&terrain.generator->transform());
    const auto placer = object->AddComponent<Dorvan::GPUTerrainObjectPlacer>();
    placer->alignmentStrength = 0;
    placer->localRotation = {0, yaw, 0};
    return object;
}

}  // namespace vantrel
