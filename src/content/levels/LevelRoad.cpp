#include "content/effects/Effects.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/Patches.h"
#include "content/levels/RoadPieces.h"
#include "engine/physics/Collider.h"
#include "game/run/Level.h"
#include "rendering/shadows/StaticShadowCaster.h"
#include "track/Track.h"
#include "track/TrackSection.h"
#include "track/TrackTransform.h"

namespace vantrel {
namespace {

/// At 60 m/s the kinks of a coarser polyline would be felt in the suspension.
constexpr float kPathAngleError = 0.12f;
/// Shorter controls would gather the curvature at the anchors.
constexpr float kEvenControlLength = 0.35f;
/// From the finish line to the gravel that stops the driverless car, m. Close enough for the camera at rest, about 10 m
/// short of the line, to see the car large under the arch, and far enough that the car's nose reaches the gravel only
/// once the car has crossed the line, whose drag would otherwise hold it short.
constexpr float kCatchGap = 3;
/// Longer than the car takes to stop from any speed: the gravel drags as snow does, 4 m/s off for every metre; m.
constexpr float kCatchLength = 24;

Dorvan::BezierPath PathOf(const LevelDescription& description) {
    // Three anchors in line keep a smooth path straight at the middle one.
    std::vector<Vec3> anchors{{0, 0, LevelScene::kRoadStart}, {0, 0, -16}, {0, 0, 12}, {0, 0, 36}};
    anchors.insert(anchors.end(), description.route.begin(), description.route.end());
    for (float share : {0.3f, 0.6f, 1.0f})
        anchors.push_back(description.route.back() + kForward * LevelScene::kRunOut * share);
    Dorvan::BezierPath path(anchors);
    path.SetAutoControlLength(kEvenControlLength);
    return path;
}

void AddTrack(LevelScene& scene) {
    const auto object = scene.Add("Track");
    const auto container = object->AddComponent<Dorvan::PathContainer>();
    container->EditorData().vertexPathMaxAngleError = kPathAngleError;
    container->SetBezierPath(PathOf(scene.description));
    scene.level->track = scene.track = object->AddComponent<Track>();
    scene.track->pathContainer = container;  // the builder asks the track long before it wakes

    scene.track->startLine = scene.AddAtRoad("Start", 0)->GetComponent<TrackTransform>();
    scene.track->finishLine = scene.AddAtRoad("Finish", scene.description.Length())->GetComponent<TrackTransform>();
    scene.level->finish = &scene.track->finishLine->transform();
}

Handle<TrackSection> AddDrivableSection(const LevelScene& scene, std::string name) {
    auto section = RoadPieces::AddSection(scene, std::move(name));
    SceneObject& object = section->object();
    object.SetLayer(kGroundLayer);
    object.AddComponent<MeshCollider>();
    object.AddComponent<StaticShadowCaster>();
    return section;
}

void AddRamp(const LevelScene& scene, const Ramp& ramp, int number) {
    const auto section = AddDrivableSection(scene, fmt::format("Ramp{}", number));
    section->startPrefab = RoadPieces::Ramp(scene);
    section->startLength = 1;
    section->startDistance = scene.TrackDistanceAt(ramp.z);
    section->xScale = scene.description.road.width + 2 * (RoadPieces::kKerbWidth - RoadPieces::kRailInset);
    section->yScale = ramp.height;
    section->zScale = ramp.length;
    section->SetLength(ramp.length);
}

/// A gravel bed across the road past the finish. The car has crossed the line before it gets there, so its drag, which
/// is that of snow without the splash, only brings it to rest in view, and its wheels throw up the gravel.
void AddCatchBed(LevelScene& scene) {
    const RoadStyle& style = scene.description.road;
    const float middle = scene.description.Length() + kCatchGap + kCatchLength / 2;
    const RoadPatches gravel{.surface = "Gravel",
                             .color = style.catchBed.value_or(style.verge),
                             .patches = {{middle, 0, {3 * style.width, kCatchLength}}}};
    gravel(scene);
    Effects::AddSurfaceDust(scene.root, gravel.surface, gravel.color);

    const auto drag = scene.Add("CatchBed", scene.RoadPoint(middle), scene.RoadHeading(middle));
    drag->tag = "CatchBed";
    const auto box = drag->AddComponent<BoxCollider>();
    box->SetSize({style.width + 2 * RoadPieces::kKerbWidth, 4, kCatchLength});
    box->SetTrigger(true);
}

}  // namespace

void LevelSteps::AddRoad(LevelScene& scene) {
    AddTrack(scene);
    // One section for the whole road: its collider is then one welded surface, without seams to trip over.
    RoadPieces::LayAlongTrack(scene, *AddDrivableSection(scene, "Road"), RoadPieces::Barrier(scene),
                              [&](float z, int index) { return RoadPieces::Road(scene, z, index); });
    int number = 0;
    for (const Ramp& ramp : scene.description.ramps) AddRamp(scene, ramp, ++number);
    AddCatchBed(scene);
}

}  // namespace vantrel
