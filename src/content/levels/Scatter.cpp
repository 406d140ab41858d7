/*
 * Turns descriptions of strewn and lined-up scenery into scatterers on the terrain generator. A
 * Scatter becomes one slot for each tint of each prototype, and the slots are dealt out to as many
 * scatterers as their limit demands, under the same rules but for the share of cells that each may
 * fill. A Row becomes a path beside the road with one path scatterer. Each scatterer must be in
 * the generator's lists before the next object is made, since its name counts them.
 */
#include "content/levels/Scatter.h"

#include "content/levels/LevelScene.h"
#include "dorvan/paths/PathContainer.h"
#include "dorvan/scatter/GPUTerrainDensityVolume.h"
#include "dorvan/scatter/GPUTerrainHybridScatterer.h"
#include "dorvan/scatter/GPUTerrainPathScatterer.h"
#include "engine/core/Resources.h"
#include "engine/gfx/ComputeShader.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"

namespace vantrel {
namespace {

using Dorvan::GPUTerrainGenerator;
using Dorvan::GPUTerrainHybridScatterer;
using Slot = GPUTerrainHybridScatterer::ScatterPrototype;

constexpr float kVolumeLength = 120;  ///< m
/// Merged scenery is dropped beyond its draw distance in slices of this length, m.
constexpr float kSliceLength = 30;
constexpr float kRowAnchorSpacing = 8;  ///< m
constexpr float kRoadsideInfluence = -4;

/// A new child of the terrain. Its scatter is merged into slices, which unlike static batches are kept for a retry.
Handle<SceneObject> AddScatterObject(GPUTerrainGenerator& generator, const std::string& name) {
    generator.staticBatchingStrategy = GPUTerrainGenerator::StaticBatchingStrategy::SingleMeshMerge;
    generator.singleMeshMergeSliceLengthZ = kSliceLength;
    // The path of names is the cache key, so it has to be unique.
    const size_t number = generator.scatterers.size() + generator.pathScatterers.size();
    // Counts the scatterers of both kinds, so that dressings of one name, or the parts of a split
    // Scatter, still differ: "Woods 0", "Woods 1".
    return SceneObject::Create(fmt::format("{} {}", name, number), Handle(&generator.transform()));
}

/// Equal looks get the same material, and so are merged with each other.
Handle<Material> MaterialFor(const SceneryLook& look, float modelHeight) {
    const bool limited = look.drawDistance < kInfinity;
    const float distance = limited ? look.drawDistance : 0;
    // Rounded up so that models of nearly the same height share a material: 3.2 m and 3.9 m both
    // give 4. Without a draw distance the height does not count at all.
    const float sinkDepth = limited ? std::ceil(modelHeight) : 0;
    // Each property set below is in the name, which is the key for sharing. One left out would
    // give a look the material of another.
    const std::string name = fmt::format("Scenery({}, {}, {}, {})", distance, sinkDepth, look.glow, look.gloss);
    return Resources::Shared<Material>(name, [&] {
        auto material = Create<Material>(Dorvan::MaterialVariants::StandardInstancedShaderName, name);
        material->SetFloat("_CullDistance", distance);
        material->SetFloat("_SinkDepth", sinkDepth);
        material->SetFloat("_Glow", look.glow);
        material->SetFloat("_Glossiness", look.gloss);
        return material;
    });
}

Dorvan::ScattererShadowSource ShadowSourceFor(const SceneryLook& look) {
    return look.castsShadows ? Dorvan::ScattererShadowSource::StaticShadowMap : Dorvan::ScattererShadowSource::None;
}

Handle<SceneObject> CreateModelTemplate(const Handle<Mesh>& mesh, const std::optional<Bounds>& solid) {
    Handle<SceneObject> model = SceneObject::CreateTemplate(mesh->Name());
    model->AddComponent<MeshFilter>()->sharedMesh = mesh;
    if (solid) AddSolid(*model, *solid);
    return model;
}

Handle<Mesh> Tinted(const Handle<Mesh>& mesh, const Color& tint) {
    if (tint == kWhite) return mesh;
    MeshData data = mesh->Data();
    // Vertices without a colour count as white, so a mesh that has none takes on the plain tint.
    data.colors.resize(data.positions.size(), kWhite);
    for (Color& color : data.colors) color = color * tint;
    return Create<Mesh>(std::move(data), mesh->Name());
}

/// One for each tint of each prototype.
std::vector<Slot> SlotsOf(const Scatter& scatter) {
    std::vector<Slot> slots;
    for (const auto& [mesh, weight, scale, tints, solid] : scatter.prototypes) {
        for (const Color& tint : tints) {
            // The weight is split among the tints, so that more tints do not make a model
            // commoner: 3 with two tints gives 1.5 each. A prototype with no tints gets no slot.
            slots.push_back(
                {CreateModelTemplate(Tinted(mesh, tint), solid), weight / static_cast<float>(tints.size()), scale});
        }
    }
    return slots;
}

float TotalWeight(std::span<const Slot> slots) {
    float total = 0;
    for (const Slot& slot : slots) total += slot.probability;
    return total;
}

// The top of the largest copy, with scale.y as the upper end of the sizes: 5 m at 1.2 gives 6. It
// covers the whole Scatter, so its split parts all get one material.
float TallestOf(const Scatter& scatter) {
    float tallest = 0;
    for (const Scatter::Prototype& prototype : scatter.prototypes) {
        tallest = std::max(tallest, prototype.mesh->LocalBounds().Max().y * prototype.scale.y);
    }
    return tallest;
}

// Maps degrees to a measure that is 0 for level and 1 for upright ground: 30 degrees gives about
// 0.134.
float SteepnessOf(float slopeDegrees) {
    return 1 - std::cos(slopeDegrees * kDegToRad);
}

/// Stays the same when other dressings come and go.
int SeedOf(std::string_view name) {
    uint32_t seed = 0;
    for (const char letter : name) seed = seed * 31 + static_cast<uint8_t>(letter);
    // The sum above wraps around in 32 bits. Folding its low byte into the upper 24 bits leaves a
    // number that fits an int and is never negative: "ab" sums to 3105 and gives 12 ^ 33 = 45.
    return static_cast<int>(seed >> 8 ^ (seed & 0xFF));
}

/// Evenly spread points beside the road, from one z to another.
std::vector<Vec3> RoadLine(const LevelScene& scene, Vec2 along, float x, int pointCount) {
    std::vector<Vec3> points;
    for (int i = 0; i < pointCount; ++i) {
        // Both ends are included, so there must be at least two points; a single one would divide
        // 0 by 0.
        const float share = static_cast<float>(i) / static_cast<float>(pointCount - 1);
        points.push_back(scene.RoadPoint(Lerp(along.x, along.y, share), x));
    }
    return points;
}

Dorvan::PlacementRules RulesOf(const Scatter& scatter, const LevelScene& scene) {
    Dorvan::PlacementRules rules{
        .seed = SeedOf(scatter.name),
        .clumping = scatter.clumping,
        .clumpSize = scatter.clumpSize,
        .minSteepness = SteepnessOf(scatter.slope.x),
        .heightLimits = scatter.height,
        .sink = scatter.sink,
        .guideDistance = scatter.roadDistance,
        .guideSide = (scatter.side == RoadSide::Right) - (scatter.side == RoadSide::Left),
    };
    // The guide follows the whole road, even where the Scatter covers only a part of it, and drops
    // the height.
    for (const Vec3& point : RoadLine(scene, {LevelScene::kRoadStart, scene.RoadEnd()}, 0, rules.kMaxGuidePoints)) {
        rules.guide.emplace_back(point.x, point.z);
    }
    return rules;
}

void AddVolumes(const Scatter& scatter, const SceneObject& scatterer, const Bounds& terrain) {
    // Cutting to the terrain turns the infinite default into real ends, and a stretch wholly
    // outside it gets no volume. From 0 to 300 m the boxes are 0 to 120, 120 to 240 and 240 to
    // 300.
    const float end = std::min(scatter.along.y, terrain.Max().z);
    for (float z = std::max(scatter.along.x, terrain.Min().z); z < end; z += kVolumeLength) {
        const Bounds box = Bounds::MinMax({terrain.Min().x, terrain.Min().y, z},
                                          {terrain.Max().x, terrain.Max().y, std::min(z + kVolumeLength, end)});
        const auto volume = Dorvan::GPUTerrainDensityVolume::CreateUnder(scatterer, fmt::format("{:.0f} m", z), box);
        volume->baseInfluence = scatter.density;
        volume->influenceRed = scatter.detailInfluence.x;
        volume->influenceGreen = scatter.detailInfluence.y;
        volume->influenceBlue = scatter.detailInfluence.z;
        volume->influenceAlpha = kRoadsideInfluence;
    }
}

void AddScatterer(const Scatter& scatter, const LevelScene& scene, std::span<const Slot> slots,
                  const Dorvan::PlacementRules& rules) {
    constexpr int kMaxCandidates = 400'000;
    GPUTerrainGenerator& generator = *scene.terrain.generator;
    const Handle<SceneObject> object = AddScatterObject(generator, scatter.name);
    const auto scatterer = generator.scatterers.emplace_back(object->AddComponent<GPUTerrainHybridScatterer>());
    scatterer->computeShader = ComputeShader::Find(GPUTerrainHybridScatterer::kStockKernels);
    scatterer->densityThreshold = 0;
    scatterer->maxSteepness = SteepnessOf(scatter.slope.y);
    scatterer->placementSpacing = scatter.spacing;
    scatterer->placementRules = rules;
    scatterer->sharedMaterial = MaterialFor(scatter.look, TallestOf(scatter));
    scatterer->shadowSource = ShadowSourceFor(scatter.look);
    scatterer->prototypes.assign(slots.begin(), slots.end());
    // Room for every cell, so that no volume is thinned.
    const float cells = generator.boundsSize.x * kVolumeLength / Square(scatter.spacing);
    // Twice the cells, up to the cap: 200 m of terrain at a spacing of 6 has about 667 cells a
    // volume, which gives 1334.
    scatterer->maxInstancesPerVolume = std::min(CeilToInt(2 * cells), kMaxCandidates);
    AddVolumes(scatter, *object, generator.WorldBounds());
}

}  // namespace

void AddSolid(SceneObject& object, const Bounds& solid) {
    object.AddComponent<BoxCollider>([&](BoxCollider& box) {
        box.SetCenter(solid.center);
        box.SetSize(solid.Size());
    });
}

void Scatter::operator()(LevelScene& scene) const {
    // A scatterer has only so many slots; several of them divide the same cells by weight.
    const std::vector<Slot> slots = SlotsOf(*this);
    Dorvan::PlacementRules rules = RulesOf(*this, scene);
    rules.share = {0, 0};
    for (std::span rest(slots); !rest.empty();) {
        const std::span taken = rest.first(std::min(rest.size(), GPUTerrainHybridScatterer::kMaxPrototypes));
        rest = rest.subspan(taken.size());
        // Each part's share starts where the last one ended, so together they cover 0 to 1 without
        // overlap: weights of 6 and then 4 give 0 to 0.6 and 0.6 to 1. The seed has to stay the
        // same, or the parts would not divide the same cells.
        rules.share = {rules.share.y, 1 - TotalWeight(rest) / TotalWeight(slots)};
        AddScatterer(*this, scene, taken, rules);
    }
}

void Row::operator()(LevelScene& scene) const {
    GPUTerrainGenerator& generator = *scene.terrain.generator;
    const Handle<SceneObject> object = AddScatterObject(generator, name);
    // The path gets the road's points unconverted, so its object must not shift or turn them.
    object->transform().SetPositionAndRotation(kZero, kIdentity);

    // The default stretch is infinite, and RoadLine could not interpolate over it.
    const Vec2 stretch = glm::clamp(along, LevelScene::kRoadStart, scene.RoadEnd());
    // A stretch of 100 m gets 13 anchors, with 12 gaps of about 8.3 m. Two is the least that
    // RoadLine can take.
    const int anchors = std::max(2, CeilToInt((stretch.y - stretch.x) / kRowAnchorSpacing));
    object->AddComponent<Dorvan::PathContainer>()->SetBezierPath(
        Dorvan::BezierPath(RoadLine(scene, stretch, x, anchors)));

    const auto row = generator.pathScatterers.emplace_back(object->AddComponent<Dorvan::GPUTerrainPathScatterer>());
    row->prefab = CreateModelTemplate(mesh, solid);
    row->sharedMaterial = MaterialFor(look, mesh->LocalBounds().Max().y);
    row->shadowSource = ShadowSourceFor(look);
    row->spacing = spacing;
    row->heightOffset = -sink;
    row->alignmentStrength = lean;
    row->localRotation = {0, yaw, 0};
    row->generateColliders = solid.has_value();
}

}  // namespace vantrel
