/*
 * Builds a level's water and ties it to the terrain below. Sea and River both take their wave
 * material from WaterStyle::MaterialOver, which also gives it a depth map that is filled whenever
 * the terrain has been generated. Sea then lays a wide plane with a reflection and a trigger box
 * under its surface. River first lofts a mesh and subtracts it from the terrain, then sizes its
 * water from that mesh's bounds. Falls come last, because they read the height and the colours of
 * the finished river surface.
 */
#include "content/levels/Water.h"

#include "content/levels/LevelScene.h"
#include "content/levels/Props.h"
#include "content/models/Harvest.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/math/Curve.h"
#include "engine/physics/Collider.h"
#include "game/effects/WaterReflection.h"
#include "game/run/TerrainVolumeSensor.h"
#include "rendering/look/CopyMaterialProperties.h"
#include "rendering/water/SeaWaterPlane.h"
#include "rendering/water/SubdivPlane.h"

namespace vantrel {
namespace {

constexpr float kSoundingsPerMetre = 1;
constexpr float kSeaTriggerDepth = 40;  ///< m
// Used three times, and the uses have to agree: as the rim's distance outwards, as its height
// above the water, and as what River takes off the mesh's width again.
constexpr float kBankRun = 36;          ///< from the water's edge to the rim of what a river digs out, m
constexpr float kRiverStep = 5;         ///< between two cross-sections of a river's bed, m

/// Tells a water material how deep the terrain lies below it, whenever that has been generated.
void AddShore(const Handle<Material>& material, const Dorvan::TerrainRig& terrain, float level) {
    const Bounds land = terrain.generator->WorldBounds();
    const Vec3 texels = land.Size() * kSoundingsPerMetre;
    // Rounded up, so that a last fraction of a metre still has a texel: 100.4 m of land gives 101
    // texels.
    const auto map = Create<RenderTexture>(RenderTextureDesc{CeilToInt(texels.x), CeilToInt(texels.z)}, "Soundings");
    material->EnableKeyword("_SHORE");
    material->SetTexture("_BedMap", map);
    material->SetFloat("_WaterLevel", level);
    material->SetVector("_BedMin", Vec4(land.Min(), 0));
    material->SetVector("_BedSize", Vec4(land.Size(), 0));
    // The blit runs with the water's own material, so the pass finds the level and the bed's
    // bounds set above. The height texture is asked for inside the callback, when it has been
    // generated, not on registration.
    terrain.generator->OnGenerationComplete.Add(&*material, [material, map, heights = terrain.heightPass](auto) {
        Graphics::Blit(heights->HeightBase(), map, material, material->FindPass("Soundings"));
    });
}

void AddSeaTrigger(const LevelScene& scene, float level) {
    const Bounds land = scene.terrain.generator->WorldBounds();
    // Centred half its depth down, so that the top face lies at the surface: level -3 puts the
    // centre at -23 and the box from -43 to -3.
    const auto object = scene.Add("SeaTrigger", {land.center.x, level - kSeaTriggerDepth / 2, land.center.z});
    object->tag = "Water";
    object->SetLayer(kWaterLayer);
    const auto box = object->AddComponent<BoxCollider>();
    box->SetSize({2 * land.Size().x, kSeaTriggerDepth, 2 * land.Size().z});
    box->SetTrigger(true);
}

// Lofts the volume to dig out from cross-sections along z. The course needs at least one reach, as
// its front and back are read, and neighbouring reaches need different z, as slopes are divided by
// their distance.
Handle<Mesh> RiverBed(const LevelScene& scene, const River& river) {
    Curve middle, width;
    for (const River::Reach& reach : river.course) {
        middle.keys.push_back({reach.z, scene.RoadPoint(reach.z).x + reach.x});
        width.keys.push_back({reach.z, reach.width});
    }
    // Each inner key takes the slope between its two neighbours, so the river bends smoothly
    // through it: neighbours at z 0, x 0 and z 100, x 20 give 0.2.
    for (std::size_t i = 1; i + 1 < middle.keys.size(); ++i) {
        const Curve::Key &before = middle.keys[i - 1], &after = middle.keys[i + 1];
        middle.keys[i].inSlope = middle.keys[i].outSlope = (after.value - before.value) / (after.time - before.time);
    }

    std::vector<ModelBuilder::Ring> sections;
    for (float z = river.course.front().z; z <= river.course.back().z; z += kRiverStep) {
        const float half = width.Evaluate(z) / 2;
        // The right half from the floor to the rim, with y counted from the water. A 14 m wide
        // river has corners at (3.15, -2.6), (7, 0), (12, 3.4) and (43, 36).
        const Outline right{{0.45f * half, -2.6f}, {half, 0}, {half + 5, 3.4f}, {half + kBankRun, kBankRun}};
        Outline bed = right;
        // The left half is added from the rim back to the floor, so that the outline runs round
        // without crossing itself.
        for (auto corner = right.rbegin(); corner != right.rend(); ++corner) bed.emplace_back(-corner->x, corner->y);
        sections.push_back(Outlines::AtDepth(bed, z, {middle.Evaluate(z), river.level}));
    }
    const ModelBuilder model;
    model.Loft(sections);
    return model.ToMesh("RiverBed");
}

void AddFall(const LevelScene& scene, const River::Fall& fall, const Handle<MeshRenderer>& river) {
    // How far the river lies above the road there, negative if below: water at -3 beside a road at
    // 6 gives -9.
    const float lift = river->transform().Position().y - scene.RoadPoint(fall.z).y;
    const auto cliff =
        Prop{Models::WaterfallCliff(), fall.z, fall.x, fall.yaw, 1, Prop::Footing::Road, lift}.AddTo(scene);
    const auto sheet = SceneObject::Create("Waterfall", cliff);
    MeshRenderer::AddTo(*sheet, Models::WaterfallSheet().SharedMesh(), Create<Material>("Water/Fall", "Waterfall"));
    const auto sameWater = sheet->AddComponent<CopyMaterialProperties>();
    sameWater->sourceRenderer = river;
    sameWater->colorsToCopy = {"_ShallowColor", "_FoamColor"};
}

}  // namespace

Handle<Material> WaterStyle::MaterialOver(const LevelScene& scene, float level) const {
    auto material = Create<Material>("Water/Waves", "Water");
    material->SetColor("_DeepColor", deep);
    material->SetColor("_ShallowColor", shallow);
    material->SetColor("_FoamColor", foam);
    material->SetFloat("_ShoreDepth", shoreDepth);
    material->SetFloat("_WaveHeight", waveHeight);
    material->SetFloat("_Reflectivity", reflectivity);
    material->SetVector("_Flow", Vec4(flow, 0, 0));
    AddShore(material, scene.terrain, level);
    return material;
}

void Sea::operator()(LevelScene& scene) const {
    const auto object = scene.Add("Sea", {0, level, 0});
    object->SetLayer(kWaterLayer);
    const auto plane = object->AddComponent<SeaWaterPlane>();
    plane->material = style.MaterialOver(scene, level);
    plane->material->EnableKeyword("_REFLECTION");
    plane->innerSize = 120;
    plane->targetInnerCellSize = 3;
    plane->targetOuterSize = 2.6f * scene.description.sky.fogEnd;
    plane->targetOuterCellSize = 40;

    const auto reflection = object->AddComponent<WaterReflection>();
    reflection->waterPlane = &object->transform();
    reflection->reflectionLayers = MaskOf(kBackdropLayer);
    reflection->probeSize = Vec3(2 * scene.description.sky.fogEnd);

    AddSeaTrigger(scene, level);
}

void River::operator()(LevelScene& scene) const {
    const auto mesh = scene.Shared<Mesh>("RiverBed", [&] { return RiverBed(scene, *this); });
    const auto bed = SceneObject::Create("RiverBed", &scene.terrain.generator->transform());
    MeshRenderer::AddTo(*bed, mesh, nullptr);
    scene.terrain.AddStamp(*bed, Dorvan::StampMode::Subtract);

    const Bounds span = mesh->LocalBounds();
    const auto water = scene.Add("River", {span.center.x, level, span.center.z});
    // Taking off both banks leaves the water: 86 m of mesh for a straight 14 m river becomes 14. A
    // winding course gets one rectangle over its whole sweep, which is why the ground beside the
    // bed has to hide the rest.
    water->transform().SetLocalScale({span.Size().x - 2 * kBankRun, 1, span.Size().z});
    water->SetLayer(kWaterLayer);
    const auto surface = MeshRenderer::AddTo(*water, nullptr, style.MaterialOver(scene, level));
    water->AddComponent<SubdivPlane>()->maxCellWorldSize = 6;
    water->AddComponent<TerrainVolumeSensor>()->generator = scene.terrain.generator;
    for (const Fall& fall : falls) AddFall(scene, fall, surface);
}

}  // namespace vantrel
