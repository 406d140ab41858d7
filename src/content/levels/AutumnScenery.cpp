/// The woods of the Autumn valley, its mills and bridges, and the lights of its harvest fair.

#include "content/levels/Avenue.h"
#include "content/levels/Cosmos.h"
#include "content/levels/Kites.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/LevelScene.h"
#include "content/levels/Motes.h"
#include "content/levels/MovingProps.h"
#include "content/levels/Scatter.h"
#include "content/models/Buildings.h"
#include "content/models/Harvest.h"
#include "content/models/Rocks.h"
#include "content/models/Space.h"
#include "content/models/Trees.h"

namespace vantrel {
namespace {

using namespace Models;
using LevelDescriptions::kRiverLevel;

constexpr auto kOnGround = Prop::Footing::Ground;
constexpr auto kOnRoad = Prop::Footing::Road;
constexpr Color kGold = Color::Hex(0xFFC42C);
constexpr Color kAmber = Color::Hex(0xFF8C20);
constexpr Color kCrimson = Color::Hex(0xE8402C);
constexpr Color kTeal = Color::Hex(0x18B4C0);
constexpr Color kViolet = Color::Hex(0xA050E8);
/// Keeps the shaded sides of the crowns golden.
constexpr float kLeafGlow = 0.14f;
// A height range for scattered plants. Its lower end stays 1 m above the river, which keeps trees
// and bushes out of the water.
constexpr Vec2 kDryLand{kRiverLevel + 1, 46};

// Plants the trees in two belts. Detailed ones fill the road distances from 14 to 32, and simpler
// far trees those from 30 to 78; the small overlap avoids a bare strip between them. Avenues of
// great maples then line chosen parts of the road.
void AddWoods(LevelScene& scene) {
    // The woods are few materials over a great length, which merge well.
    scene.terrain.generator->staticBatchingStrategy =
        Dorvan::GPUTerrainGenerator::StaticBatchingStrategy::SingleMeshMerge;
    // Tints multiply the model's colours. The last one goes above 1 in red and green, so it
    // brightens a tree, where the second darkens it.
    const std::vector<Color> tints{kWhite, {0.92f, 0.86f, 0.9f}, {1.04f, 1.08f, 1}};
    // Gives every tree in both belts the same range of sizes and the same tints, so the calls
    // below differ in model and weight alone.
    const auto tree = [&](const Model& model, float weight) {
        return Scatter::Prototype{
            .mesh = model.SharedMesh(), .weight = weight, .scale = {0.95f, 1.45f}, .tints = tints};
    };
    // The weights add up to 9, so golden broadleaves take 3 / 9, a third of the places, and pines
    // 1 / 9.
    Scatter{
        .name = "Woods",
        .prototypes = {tree(Broadleaf(kGold, 0), 3), tree(Broadleaf(kAmber, 1), 2), tree(Broadleaf(kCrimson, 2), 1.5f),
                       tree(Poplar(kGold), 1.5f), tree(Pine(Color::Hex(0x3C8464)), 1)},
        .spacing = 9,
        .clumping = 0.2f,
        .roadDistance = {14, 32},
        .height = kDryLand,
        .slope = {0, 44},
        .look = {.drawDistance = 165, .glow = kLeafGlow}}(scene);
    // These trees stand on slopes of up to 56 degrees, steeper than the woods allow. Sinking them
    // by 0.5 m hides the gap that would open under the downhill side of a trunk. They cast no
    // shadows, as they are far from the road.
    Scatter{.name = "Hillsides",
            .prototypes = {tree(FarTree(kGold), 1), tree(FarTree(kAmber), 1), tree(FarTree(kCrimson), 0.6f)},
            .spacing = 10,
            .clumping = 0.1f,
            .roadDistance = {30, 78},
            .height = kDryLand,
            .slope = {0, 56},
            .sink = 0.5f,
            .look = {.castsShadows = false, .glow = kLeafGlow}}(scene);

    const std::vector<Model> maples{GreatMaple(kGold, 0), GreatMaple(kCrimson, 1), GreatMaple(kAmber, 2)};
    // With a spacing of 16 the spans hold 3, 4 and 5 maples: the first has them at z 36, 52 and
    // 68. The spans keep clear of the bridges, where a tree would have no ground to stand on, and
    // the third lies beyond the finish at 620.
    for (const Vec2& along : {Vec2(36, 68), Vec2(166, 214), Vec2(634, 700)})
        Avenue{maples, along, 16, 10, 0.12f}(scene);
}

void AddUndergrowth(LevelScene& scene) {
    Scatter{.name = "Verges",
            .prototypes = {{.mesh = Bush(kCrimson).SharedMesh()},
                           {.mesh = Pumpkin().SharedMesh(), .weight = 0.7f, .scale = {0.7f, 1.4f}},
                           {.mesh = Toadstools().SharedMesh(), .weight = 0.4f},
                           {.mesh = Rock(Color::Hex(0xB098A4)).SharedMesh(), .weight = 0.5f}},
            .spacing = 5,
            .clumping = 0.35f,
            .roadDistance = {8.5f, 16},
            .height = kDryLand,
            .look = {.drawDistance = 80, .glow = kLeafGlow}}(scene);
    // The reeds' height range straddles the waterline and ends 0.4 m below the start of kDryLand,
    // so reeds and the plants of the verges don't mix.
    Scatter{.name = "Reeds",
            .prototypes = {{.mesh = Reeds().SharedMesh()}},
            .spacing = 4,
            .clumping = 0.5f,
            .roadDistance = {9, 30},
            .height = {kRiverLevel - 0.3f, kRiverLevel + 0.6f},
            .slope = {0, 50},
            .look = {.drawDistance = 70, .glow = kLeafGlow}}(scene);
}

void AddLandmarks(LevelScene& scene) {
    // The mills stand beside the river's course, and their heights are written in terms of its
    // level so that the wheels stay at the water. The wheel is a separate model from the house
    // because it turns about kMillAxle.
    for (const Prop& house : {Prop{MillHouse(), -62, 53, 115, 1.1f, kOnRoad, kRiverLevel + 1},
                              Prop{MillHouse(), 84, 27, 35, 1.1f, kOnRoad, kRiverLevel + 1.6f},
                              Prop{MillHouse(), 584, -25, -35, 1.1f, kOnRoad, kRiverLevel + 1}})
        WindMachine{house, MillWheel(), kMillAxle, 25}(scene);
    // The bows sit at the middle of their bridges: (88 + 160) / 2 = 124 and (496 + 564) / 2 = 530.
    // If a bridge stretch moves in Autumn(), its bows must follow.
    Props{{
        {BridgeBows(60, 13.4f, kCrimson), 124, 0, 0, 1, kOnRoad},
        {Viaduct(), 236, 0, 0, 1, kOnRoad, 0, true},
        {Castle(), 390, -26, -25, 1.1f, kOnRoad, -0.6f},
        {HayBales(), 446, -11, 0, 1, kOnGround, 0, true},
        {Barn(), 464, -20, -35, 1, kOnGround, 0, true},
        {BridgeBows(60, 13.4f, kTeal), 530, 0, 0, 1, kOnRoad},
    }}(scene);

    // Boats rock about two axes. The middle component is 0, so their heading holds still.
    constexpr Vec3 kRipple{1, 0, 4};
    // The boats' places follow the river's course, three of them on the lake around z 365. They
    // share one height, the river's level, passed as the last argument.
    MovingProps{{
                    {.model = Rowboat(), .z = -34, .x = 30, .angles = {0, 50, 0}, .rock = kRipple},
                    {.model = Rowboat(), .z = 56, .x = 21, .angles = {0, 30, 0}, .rock = kRipple},
                    {.model = Sailboat(kGold), .z = 340, .x = -16, .angles = {0, -60, 0}, .rock = kRipple},
                    {.model = Rowboat(), .z = 366, .x = 13, .angles = {0, 60, 0}, .rock = kRipple},
                    {.model = Sailboat(kCrimson), .z = 408, .x = 17, .angles = {0, 60, 0}, .rock = kRipple},
                },
                kRiverLevel}(scene);
}

void AddFair(LevelScene& scene) {
    // The lamps run from z 24 to 596, 27 of them, since a 28th at 618 would pass the end at 610.
    // They use the road's footing, which keeps them at deck height where the ground drops away
    // under a bridge. A variety of 0 leaves them evenly spaced.
    Avenue{{LampPost()}, {24, 610}, 22, 6.5f, 0, kOnRoad}(scene);
    // The strings' poles stand on railed road, which keeps a stopped car, and the camera behind it, well inside
    // them; a car that runs off an open stretch fetches up against the next bridge's head.
    Props{{
        {PumpkinLantern(), -14, 9, 140, 2},
        {PumpkinLantern(), 26, -9, -25, 2},
        {PumpkinLantern(), 30, 9, 25, 1.6f},
        {LanternString(), 44, 0, 0, 1, kOnRoad},
        {PumpkinLantern(), 272, 13, 25, 5, kOnGround, 0, true},
        {LanternString(), 298, 0, 0, 1, kOnRoad},
        {LanternString(), 568, 0, 0, 1, kOnRoad},
        {PumpkinLantern(), 606, -10.5f, -25, 3},
        {PumpkinLantern(), 606, 10.5f, 25, 3},
    }}(scene);
    Kites{{
        {-44, 40, 19, kTeal},
        {74, 10, 19, kTeal},
        {92, -12, 25, kViolet, kGold},
        {216, 12, 17, kTeal},
        {304, 13, 21, kCrimson, kGold},
        {334, -15, 25, kViolet},
        {424, -12, 20, kCrimson},
        {456, 12, 22, kTeal, kGold},
        {600, -14, 26, kViolet, kGold},
    }}(scene);
}

}  // namespace

// Autumn() lists this function among its dressings. The batching strategy that AddWoods sets
// belongs to the terrain generator as a whole, so it also affects what the later steps scatter.
void LevelDescriptions::AutumnScenery(LevelScene& scene) {
    AddWoods(scene);
    AddUndergrowth(scene);
    AddLandmarks(scene);
    AddFair(scene);
    Firmament{0, {{Moon(Color::Hex(0xFFE8C0)), 9, 14.5f, 2.5f}}}(scene);
    Motes{Motes::Kind::Leaves, kCrimson, kGold}(scene);
}

}  // namespace vantrel
