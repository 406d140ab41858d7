/*
 * Shapes the ground by pressing stamps into a terrain box that is fitted around the track. A
 * floor, a strip of rolling ground, the landforms and the road's own bed go in one after another,
 * and their order decides which of them wins. The steps share the rig in `scene.terrain`, so it is
 * created before any stamp, and the track must exist before that. Randomness comes from fixed
 * seeds, so a description gives the same layout each time.
 */
#include "content/effects/Effects.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/RoadPieces.h"
#include "content/models/ModelBuilder.h"
#include "dorvan/surface/TerrainSurfaceDefinition.h"
#include "dorvan/terrain/GPUTerrainPathLayer.h"
#include "engine/core/Resources.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Random.h"
#include "rendering/shadows/StaticShadowCaster.h"
#include "track/Track.h"
#include "track/TrackSection.h"
#include "track/TrackTerrain.h"

namespace vantrel {
namespace {

using Dorvan::StampMode;
using Shape = Landform::Shape;

constexpr float kEndMargin = 90;  ///< terrain beyond either end of the road, m
constexpr float kDepth = 60;      ///< of the terrain's box below the road's lowest point, m
constexpr float kHeadroom = 120;  ///< and above its highest, m
constexpr int kLandformVariants = 3;
constexpr const char* kDustSurface = "Dirt";

/// (radius, height) from the rim inwards. The outermost ring carries a shape on into ground that lies far below it.
std::vector<Vec2> ProfileOf(Shape shape) {
    // Both numbers are fractions that the stamp's scale turns into metres. Radius 1 is at height
    // 0, which is the road's level, and the centre is at about 1, or at -1 for a basin.
    switch (shape) {
        case Shape::Hill: return {{2, -1}, {1, 0}, {0.82f, 0.22f}, {0.6f, 0.6f}, {0.4f, 0.84f}, {0.2f, 0.96f}, {0, 1}};
        case Shape::Peak: return {{2, -0.8f}, {1, 0}, {0.7f, 0.24f}, {0.42f, 0.55f}, {0.18f, 0.85f}, {0, 1}};
        case Shape::Mesa:
            return {{1.8f, -1}, {1, 0}, {0.8f, 0.25f}, {0.74f, 0.62f}, {0.62f, 0.66f}, {0.57f, 1}, {0, 1.02f}};
        // The outer rings climb here, so that a basin cuts sloping banks through ground that
        // stands above the road. With a radius of 40 and a depth of 5, the outermost is 120 m out
        // and 30 m up.
        case Shape::Basin: return {{3, 6}, {1.4f, 0.7f}, {1, 0}, {0.75f, -0.6f}, {0.45f, -0.95f}, {0, -1}};
    }
    return {};
}

Handle<Mesh> LandformMesh(Shape shape, int variant) {
    // The key has to name everything that the mesh depends on, or one shape would be handed out
    // for another. Size is left out, since the stamp scales a mesh of unit size.
    return Resources::Shared<Mesh>(fmt::format("Landform{}.{}", static_cast<int>(shape), variant), [&] {
        constexpr int kSides = 14;
        RandomStream random(variant + 1);
        Outline rim = Outlines::Circle(1, kSides);
        // The corners are moved once and the rings all reuse them, so the rings stay concentric
        // and do not cross. The seed is the variant's alone, which gives a variant the same
        // outline in each shape.
        for (Vec2& corner : rim) corner *= random.Range(0.88f, 1.12f);

        std::vector<ModelBuilder::Ring> rings;
        for (const Vec2& level : ProfileOf(shape)) {
            ModelBuilder::Ring& ring = rings.emplace_back();
            // The outline's y becomes z. A profile ends at radius 0, where the ring shrinks to a
            // point and closes the shape.
            for (const Vec2& corner : rim) ring.emplace_back(corner.x * level.x, level.y, corner.y * level.x);
        }
        const ModelBuilder model;
        model.Jittered(shape == Shape::Peak ? 0.06f : 0.02f, variant).Loft(rings);
        return model.ToMesh("Landform");
    });
}

std::vector<Landform> LayOutRange(const LevelScene& scene, const HillRange& range, RandomStream& random) {
    std::vector<Landform> landforms;
    const auto add = [&](float x, float z) {
        const float size = random.Range(0.8f, 1.2f);
        // Size scales radius and height together, so broad landforms also tend to be tall: heights
        // run from 0.6 to 1.5 times the typical one. Braces evaluate from left to right, which
        // keeps the random draws in a fixed order.
        landforms.push_back({range.shape, x, z, Vec2(1, random.Range(0.9f, 1.25f)) * range.radius * size,
                             range.height * size * random.Range(0.75f, 1.25f), random.Range(-40.0f, 40.0f)});
    };
    // A radius of 40 puts the end rows 58 m beyond the road. A radius of 80 would give 116 m, so
    // it is held at the 90 m where the terrain stops.
    const float beyondEnds = std::min(range.radius * 1.45f, kEndMargin);
    const float first = LevelScene::kRoadStart - beyondEnds, last = scene.RoadEnd() + beyondEnds;
    for (float side : {-1.0f, 1.0f}) {
        // The radius must be above 0, or neither this loop nor the one across the ends would
        // advance.
        for (float z = first; z < last; z += range.radius * random.Range(0.9f, 1.5f)) {
            add(side * (range.offset + range.radius * random.Range(-0.2f, 0.2f)), z);
        }
    }
    for (float z : {first, last}) {
        // Closes off an end: with an offset of 60 and a radius of 40, landforms stand at x = -60,
        // -24, 12 and 48. The road is cut through them later.
        for (float x = -range.offset; x < range.offset; x += range.radius * 0.9f) add(x, z);
    }
    return landforms;
}

void AddLandforms(const LevelScene& scene, const Handle<SceneObject>& parent) {
    const GroundStyle& style = *scene.description.ground;
    // One stream feeds the ranges in turn and then the choice of meshes, so a change to one range
    // also alters what is drawn after it.
    RandomStream random(style.seed);
    std::vector<Landform> landforms;
    for (const HillRange& range : style.ranges)
        std::ranges::copy(LayOutRange(scene, range, random), std::back_inserter(landforms));
    // These follow the ranges so that a landform placed by hand overrules a random one.
    std::ranges::copy(style.landforms, std::back_inserter(landforms));

    for (const Landform& landform : landforms) {
        const Vec3 road = scene.RoadPoint(landform.z);
        const auto object = SceneObject::Create("Landform", parent);
        // Starts from the road's height at that z, not the ground's, because a landform's height
        // is counted from the road.
        object->transform().SetPositionAndRotation({road.x + landform.x, road.y, landform.z},
                                                   Euler(0, landform.yaw, 0));
        object->transform().SetLocalScale({landform.radius.x, landform.height, landform.radius.y});
        MeshRenderer::AddTo(*object, LandformMesh(landform.shape, random.Range(0, kLandformVariants)), nullptr);
        scene.terrain.AddStamp(*object, landform.shape == Shape::Basin ? StampMode::Subtract : StampMode::Add);
    }
}

/// Fills the corners of the box that the strip, which follows the road, leaves bare.
void AddFloor(const LevelScene& scene, const Handle<SceneObject>& parent, const Bounds& box) {
    const GroundStyle& style = *scene.description.ground;
    float lowest = 0;
    for (const Curve::Key& key : style.profile.keys) lowest = std::min(lowest, key.value);
    const auto floor = SceneObject::Create("Floor", parent);
    // Adding the depth back gives the road's lowest point. The default profile dips to -0.3, which
    // puts the slab's position 1.6 m below that; a profile that does not dip puts it 1 m below.
    floor->transform().SetPosition({box.center.x, box.Min().y + kDepth + 2 * lowest - 1, box.center.z});
    floor->transform().SetLocalScale({box.Size().x, 1, box.Size().z});
    const auto slab = Resources::Shared<Mesh>("GroundSlab", [] {
        const ModelBuilder model;
        model.Box(kOne);
        return model.ToMesh("GroundSlab");
    });
    MeshRenderer::AddTo(*floor, slab, nullptr);
    scene.terrain.AddStamp(*floor);
}

void AddGroundStrip(const LevelScene& scene) {
    const GroundStyle& style = *scene.description.ground;
    const auto object = SceneObject::Create("GroundStrip", &scene.track->transform());
    scene.terrain.AddStamp(*object);
    const auto strip = object->AddComponent<TrackTerrain>();
    strip->width = style.width;
    strip->cellSize = 6;
    strip->noiseOctaves = 2;  // which add up to about 1
    // With noise of about 1 and a height of 1, the profile's values come out as metres.
    strip->height = 1;
    strip->heightCurve = style.profile;
    strip->noiseFrequency = 1 / style.swellLength;
    strip->seed = style.seed;
}

// The embankment raises low ground to the road, and the cutting then removes what stands above it.
// The slope's sign tells them apart: 10 m out, the default fill has dropped 4.5 m and the default
// cut has climbed 6 m.
void AddRoadBed(const LevelScene& scene) {
    const GroundStyle& style = *scene.description.ground;
    const auto embankment = RoadPieces::AddSection(scene, "Embankment");
    const auto fill = RoadPieces::Bed(scene, -style.embankmentSlope);
    RoadPieces::LayAlongTrack(scene, *embankment, fill, [&](float z, int) {
        // Bridges and gaps get an empty piece, which leaves the ground under them low.
        return scene.StretchAt(z).footing == RoadStretch::Footing::Ground ? fill : RoadPieces::Nothing();
    });
    scene.terrain.AddStamp(embankment->object(), StampMode::Add);

    const auto cutting = RoadPieces::AddSection(scene, "Cutting");
    // Unlike the fill, the cut runs along the whole track, so that no hill stands in the way of a
    // bridge or a jump either.
    cutting->fillTrack = true;
    cutting->segmentPrefab = RoadPieces::Bed(scene, style.cuttingSlope);
    cutting->segmentLength = RoadPieces::kLength;
    scene.terrain.AddStamp(cutting->object(), StampMode::Subtract);
}

void AddRoadMask(const LevelScene& scene) {
    const auto mask = scene.track->object().AddComponent<Dorvan::GPUTerrainPathLayer>();
    // The 3 m reach 1.5 m past the kerb on either side.
    mask->lineThickness = scene.description.road.width + 2 * RoadPieces::kKerbWidth + 3;
    mask->maxDistance = 3;
    mask->smoothness = 1;
    scene.terrain.detailPass->alphaChannel.push_back(mask);
}

void AddDust(const LevelScene& scene, SceneObject& ground) {
    const auto surface = ground.AddComponent<Dorvan::TerrainSurfaceDefinition>();
    surface->surfaceQuery = scene.terrain.surfaceQuery;
    surface->globalLayers = {{.surfaceTag = kDustSurface, .baseInfluence = 1}};
    Effects::AddSurfaceDust(scene.root, kDustSurface, scene.description.ground->dust);
}

Bounds TerrainBox(const LevelScene& scene) {
    const Bounds road = scene.track->pathContainer->path()->bounds;
    const float side = scene.description.ground->width / 2;
    // A road whose bends span x from -40 to 60, with a width of 260, gets a box from -170 to 190.
    // `AddFloor` works back from the same depth, so the two must agree.
    return Bounds::MinMax(road.Min() - Vec3(side, kDepth, kEndMargin), road.Max() + Vec3(side, kHeadroom, kEndMargin));
}

}  // namespace

// Reads the optional ground unchecked here and in the helpers, so call it only for a description
// that has one, as `BuildLandscape` does.
void LevelSteps::AddGround(LevelScene& scene) {
    const Bounds box = TerrainBox(scene);
    const auto root = scene.Add("Terrain");
    scene.terrain = Dorvan::TerrainRig::AddTo(*root, box, scene.description.ground->palette);
    scene.terrain.meshSystem->vertexDensity = 1 / scene.description.ground->facetSize;
    SceneObject& ground = scene.terrain.meshSystem->object();
    // The slingshot, the best line and the camera rig look for the ground by this layer.
    ground.SetLayer(kGroundLayer);
    ground.AddComponent<StaticShadowCaster>();

    // Later stamps overrule earlier ones, and the road overrules all.
    const auto stamps = SceneObject::Create("Stamps", root);
    AddFloor(scene, stamps, box);
    AddGroundStrip(scene);
    AddLandforms(scene, stamps);
    AddRoadBed(scene);

    AddRoadMask(scene);
    AddDust(scene, ground);
}

}  // namespace vantrel
