#include "content/levels/Pond.h"

#include "content/effects/Effects.h"
#include "content/levels/LevelScene.h"
#include "content/models/Model.h"
#include "dorvan/terrain/GPUTerrainStampLayer.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/effects/TerrainWaterFX.h"
#include "game/run/TerrainVolumeSensor.h"

namespace vantrel {
namespace {

/// Spray comes from the points of the car that are below the pond's height map, and those ride this high above the
/// wheels' tread. So the map lies that far above the water that is shown; m.
constexpr float kWadingHeight = 0.72f;
constexpr float kBoxHeight = 8;  ///< m

/// The pond is a small terrain of its own: level, wet all over, and without a collider.
Dorvan::TerrainRig AddSurface(const LevelScene& scene, const Pond& pond) {
    const Vec3 beside = scene.RoadPoint(pond.area.z, pond.area.x);
    const Vec3 centre(beside.x, pond.level, pond.area.z), size(pond.area.size.x, kBoxHeight, pond.area.size.y);
    const auto root = scene.Add(fmt::format("Pond at {} m", pond.area.z), centre);
    auto rig = Dorvan::TerrainRig::AddTo(*root, Bounds::CenterSize(centre, size), scene.description.ground->palette);

    const auto slab = SceneObject::Create("Slab", root);
    slab->transform().SetLocalScale({size.x + 2, 2 * kWadingHeight, size.z + 2});
    MeshRenderer::AddTo(*slab, Model{"Cube", [](const ModelBuilder& pen) { pen.Box(kOne); }}.SharedMesh(), nullptr);
    rig.AddStamp(*slab);

    const auto wet = SceneObject::Create("Wet", root)->AddComponent<Dorvan::GPUTerrainStampLayer>();
    Dorvan::TerrainRig::AddMarker(*wet, centre, 2.0f * pond.area.size);
    rig.detailPass->alphaChannel.push_back(wet);

    Dorvan::GPUTerrainMeshSystem& water = *rig.meshSystem;
    water.object().SetLayer(kWaterLayer);
    water.terrainMaterial = pond.style.MaterialOver(scene, pond.level);
    water.GetComponent<MeshRenderer>()->sharedMaterials = {water.terrainMaterial};
    water.meshHeightOffset = -kWadingHeight;
    water.vertexDensity = 0.15f;
    water.generateCollider = false;
    return rig;
}

}  // namespace

void Pond::operator()(LevelScene& scene) const {
    const Dorvan::TerrainRig rig = AddSurface(scene, *this);
    SceneObject& root = rig.generator->object();
    root.AddComponent<TerrainVolumeSensor>();

    const auto spray = Effects::AddWaterSpray(&root)->object().AddComponent<TerrainWaterFX>();
    spray->surfaceQuery = rig.surfaceQuery;
    spray->surfaceOffset = 0.1f - kWadingHeight;
    spray->emissionMultiplier = 4;
}

}  // namespace vantrel
