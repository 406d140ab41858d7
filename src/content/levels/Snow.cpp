#include "content/levels/Snow.h"

#include <cmath>

#include "content/effects/Effects.h"
#include "content/levels/LevelScene.h"
#include "content/levels/Props.h"
#include "content/models/Buildings.h"
#include "content/models/Rocks.h"
#include "dorvan/surface/TerrainSurfaceVolume.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"
#include "game/run/TerrainVolumeSensor.h"
#include "rendering/shadows/StaticShadowCaster.h"

namespace vantrel {
namespace {

/// A car whose origin is lower than this above the snow is in it. On the road it is twice as high, even as it lands; m.
constexpr float kSunkHeight = 0.25f;
/// A drift is a long, low tail of loose snow that rises, further along the road, to a crest. The tail only slows a car,
/// so the run ends where the car is all but stopped: against the crest, or in the tail itself when it is slow. The flag
/// is planted where the run ends, and a camera behind it then sees the car close by; a tall heap would hide it.
constexpr float kCrestLength = 0.45f;  ///< of the drift's length, at its far end
constexpr float kTailLength = 0.75f;   ///< of the drift's length, from its near end, under the crest's foot
constexpr float kTailWidth = 0.85f;    ///< of the drift's width
constexpr float kTailHeight = 0.4f;    ///< of the crest's
/// Of the drift's size: the loose snow, which drags as the crest does but holds no car. A heap's foot is as wide and as
/// long as its size, so this leaves out only a thin rim, where a car that brushes the drift gets away.
constexpr Vec2 kDragZone{0.9f, 0.95f};
/// Of the crest's size: the snow that holds a car, a core within the loose snow, where the car feels the drag of both.
/// Loose snow lies before it and beside it, so a car reaches it slowed even from the side, and stops soon after.
constexpr Vec2 kStuckZone{0.3f, 0.9f};
constexpr float kDragZoneHeight = 1.5f;  ///< of the crest's

void AddHeap(const LevelScene& scene, float z, float x, Vec3 size) {
    const auto heap = Prop{Models::SnowHeap(), z, x, 0, 1, Prop::Footing::Road}.AddTo(scene);
    heap->transform().SetLocalScale(size);
}

/// A box of snow that drags a car in it. Snow that holds the car ends its run; loose snow drags as a catch bed does.
void AddDragZone(const LevelScene& scene, bool holds, float z, float x, Vec3 size) {
    const auto zone = scene.Add(holds ? "Snowdrift" : "LooseSnow", scene.RoadPoint(z, x), scene.RoadHeading(z));
    zone->tag = holds ? "Snowdrift" : "CatchBed";
    if (holds) zone->SetLayer(kSnowLayer);
    const auto drag = zone->AddComponent<BoxCollider>();
    drag->SetSize(size);
    drag->SetTrigger(true);
}

/// Lowers the ground that the car drives on, and shows a blanket where it was.
void AddBlanket(const Dorvan::TerrainRig& terrain, float depth) {
    terrain.meshSystem->meshHeightOffset = -depth;
    terrain.meshSystem->GetComponent<MeshRenderer>()->SetEnabled(false);
    const auto blanket = terrain.AddMeshSystem("Snow");
    blanket->vertexDensity = terrain.meshSystem->vertexDensity;
    blanket->generateCollider = false;
    blanket->object().AddComponent<StaticShadowCaster>();

    const auto sensor = blanket->object().AddComponent<TerrainVolumeSensor>();
    sensor->volumeType = TerrainVolumeSensor::VolumeType::Snow;
    sensor->surfaceMode = TerrainVolumeSensor::SurfaceMode::DorvanTerrain;
    sensor->terrainQuery = terrain.surfaceQuery;
    sensor->surfaceOffset = kSunkHeight;
    sensor->surfaceSampleStride = 1;  // downhill at speed, an older sample would lie above the road
}

void AddPuffs(const LevelScene& scene) {
    const Bounds land = scene.terrain.generator->WorldBounds();
    const auto volume = scene.Add("SnowSurface", land.center)->AddComponent<Dorvan::TerrainSurfaceVolume>();
    volume->volumeSize = land.Size();
    volume->layers = {{.surfaceTag = DeepSnow::kSurface, .baseInfluence = 1}};
    Effects::AddSnowPuffs(scene.root, DeepSnow::kSurface);
}

}  // namespace

void DeepSnow::operator()(LevelScene& scene) const {
    AddBlanket(scene.terrain, depth);
    AddPuffs(scene);
    Effects::AddSnowfall(&scene.camera->object());
    scene.game->OnAddCar.Add(+[](Handle<Car> car) { car->splashEffectPrefab = Effects::SnowSplash(); });
}

void Snowdrifts::operator()(LevelScene& scene) const {
    for (const auto& [z, x, size] : drifts) {
        // On the drift's outer edge, where its post does not stand between a camera behind the flag and a car at rest.
        Prop{Models::HazardSign(), z, x + std::copysign(size.x / 2, x), 0, 1, Prop::Footing::Road}.AddTo(scene);
        AddHeap(scene, z + size.y * (1 - kCrestLength) / 2, x, {size.x, height, size.y * kCrestLength});
        AddHeap(scene, z - size.y * (1 - kTailLength) / 2, x,
                {size.x * kTailWidth, height * kTailHeight, size.y * kTailLength});

        AddDragZone(scene, false, z, x, {size.x * kDragZone.x, height * kDragZoneHeight, size.y * kDragZone.y});
        AddDragZone(scene, true, z + size.y * (1 - kCrestLength) / 2, x,
                    {size.x * kStuckZone.x, height * kDragZoneHeight, size.y * kCrestLength * kStuckZone.y});
    }
}

}  // namespace vantrel
