#include "content/levels/Snow.h"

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
/// Of a drift's visible size, so that a car which only brushes one gets away.
constexpr Vec3 kDriftCore{0.55f, 1.2f, 0.55f};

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
    for (const Patch& drift : drifts) {
        Prop{Models::HazardSign(), drift.z, drift.x, 0, 1, Prop::Footing::Road}.AddTo(scene);
        const auto heap = Prop{Models::SnowHeap(), drift.z, drift.x, 0, 1, Prop::Footing::Road}.AddTo(scene);
        heap->transform().SetLocalScale({drift.size.x, height, drift.size.y});
        heap->tag = "Snowdrift";
        heap->SetLayer(kSnowLayer);
        const auto core = heap->AddComponent<BoxCollider>();
        core->SetSize(kDriftCore);
        core->SetTrigger(true);
    }
}

}  // namespace vantrel
