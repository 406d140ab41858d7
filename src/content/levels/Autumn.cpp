/// 620 m down a golden valley at dusk, twice across its river and over the lake that it feeds.

#include "content/levels/Avenue.h"
#include "content/levels/Birds.h"
#include "content/levels/Clouds.h"
#include "content/levels/Grass.h"
#include "content/levels/Kites.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/LevelScene.h"
#include "content/levels/Motes.h"
#include "content/levels/MovingProps.h"
#include "content/levels/Props.h"
#include "content/levels/Scatter.h"
#include "content/levels/Water.h"
#include "content/models/Buildings.h"
#include "content/models/Harvest.h"
#include "content/models/Rocks.h"
#include "content/models/Trees.h"

namespace vantrel {
namespace {

using namespace Models;
using Shape = Landform::Shape;
using Footing = RoadStretch::Footing;

constexpr float kRiverLevel = -3.4f;
constexpr auto kOnRoad = Prop::Footing::Road;
constexpr Color kGold = Color::Hex(0xFFC42C), kAmber = Color::Hex(0xFF8C20), kCrimson = Color::Hex(0xE8402C),
                kTeal = Color::Hex(0x18B4C0), kViolet = Color::Hex(0xA050E8);

GroundStyle Ground() {
    constexpr Color kRock = Color::Hex(0x9A7480);
    GroundStyle ground;
    ground.palette.bands = {
        {kRiverLevel + 0.4f, Color::Hex(0xC8A47C), Color::Hex(0xB08C70)},
        {kRiverLevel + 1.6f, Color::Hex(0xB4B444), Color::Hex(0xA89044)},
        {3, Color::Hex(0xD8B440), Color::Hex(0xC08C3C)},
        {14, Color::Hex(0xE8962E), Color::Hex(0xC06C38), 44},
        {34, Color::Hex(0xC85A38), kRock, 44},
        {60, Color::Hex(0x9C5C70), kRock},
    };
    ground.palette.bandWobble = 0.6f;
    ground.palette.detail[3] = {Color::Hex(0xE8862C), 0.7f, true};
    ground.dust = Color::Hex(0xE8962E);
    ground.width = 230;
    ground.profile = Curve::Smooth({{0.1f, -0.2f}, {0.3f, 1.5f}, {1, 9}});
    ground.ranges = {{Shape::Hill, 56, 32, 17}, {Shape::Peak, 96, 46, 52}};
    ground.seed = 11;
    return ground;
}

River TheRiver() {
    return {.level = kRiverLevel,
            .course = {{-130, 70, 20},
                       {-70, 52, 30},
                       {-30, 33, 32},
                       {10, 23},
                       {60, 22},
                       {90, 20},
                       {124, 0, 18},
                       {158, -21},
                       {220, -23},
                       {280, -22},
                       {320, -10, 34},
                       {365, 0, 54},
                       {410, 10, 34},
                       {445, 22},
                       {500, 22},
                       {530, 0, 18},
                       {562, -22},
                       {640, -25},
                       {740, -40}},
            .style = {.deep = Color::Hex(0x2C74B4),
                      .shallow = Color::Hex(0x58C0CC),
                      .shoreDepth = 2.6f,
                      .waveHeight = 0.06f,
                      .reflectivity = 0.6f,
                      .flow = {0, 1.6f}}};
}

void Plant(LevelScene& scene) {
    scene.terrain.generator->staticBatchingStrategy =
        Dorvan::GPUTerrainGenerator::StaticBatchingStrategy::SingleMeshMerge;
    const Vec2 dryLand(kRiverLevel + 1, 46);
    Scatter{.name = "Woods",
            .prototypes = {{.mesh = Broadleaf(kGold, 0).SharedMesh(), .weight = 3, .scale = {0.9f, 1.4f}},
                           {.mesh = Broadleaf(kAmber, 1).SharedMesh(), .weight = 2, .scale = {0.9f, 1.4f}},
                           {.mesh = Broadleaf(kCrimson, 2).SharedMesh(), .weight = 1.5f, .scale = {0.9f, 1.3f}},
                           {.mesh = Poplar(kGold).SharedMesh()},
                           {.mesh = Pine(Color::Hex(0x3C8464)).SharedMesh(), .scale = {1, 1.5f}}},
            .spacing = 9,
            .clumping = 0.2f,
            .roadDistance = {14, 40},
            .height = dryLand,
            .slope = {0, 44},
            .look = {.glow = 0.2f}}(scene);
    Scatter{.name = "Hillsides",
            .prototypes = {{.mesh = FarTree(kGold).SharedMesh(), .scale = {1, 1.5f}},
                           {.mesh = FarTree(kAmber).SharedMesh(), .scale = {1, 1.5f}},
                           {.mesh = FarTree(kCrimson).SharedMesh(), .weight = 0.6f, .scale = {1, 1.4f}}},
            .spacing = 9,
            .clumping = 0.15f,
            .roadDistance = {40, 95},
            .height = dryLand,
            .slope = {0, 50},
            .look = {.castsShadows = false, .glow = 0.2f}}(scene);
    Scatter{.name = "Verges",
            .prototypes = {{.mesh = Bush(kCrimson).SharedMesh()},
                           {.mesh = Pumpkin().SharedMesh(), .scale = {0.7f, 1.4f}},
                           {.mesh = Toadstools().SharedMesh(), .weight = 0.5f},
                           {.mesh = Rock(Color::Hex(0xB098A4)).SharedMesh(), .weight = 0.5f}},
            .spacing = 5,
            .clumping = 0.35f,
            .roadDistance = {8.5f, 18},
            .height = dryLand,
            .look = {.drawDistance = 90, .glow = 0.2f}}(scene);
    Scatter{.name = "Reeds",
            .prototypes = {{.mesh = Reeds().SharedMesh()}},
            .spacing = 4,
            .clumping = 0.5f,
            .roadDistance = {9, 40},
            .height = {kRiverLevel - 0.3f, kRiverLevel + 0.6f},
            .slope = {0, 50},
            .look = {.drawDistance = 80}}(scene);
}

Props Landmarks() {
    return {{
        {MillHouse(), -66, 46, 140, 1, kOnRoad},
        {PumpkinLantern(), -14, 8.6f, 140, 1.5f},
        {PumpkinLantern(), 26, -9, -25, 2},
        {PumpkinLantern(), 30, 9, 25, 1.6f},
        {LanternString(), 44, 0, 0, 1, kOnRoad},
        {MillHouse(), 78, -15, -20},
        {BridgeBows(60, 13.4f, kCrimson), 124, 0, 0, 1, kOnRoad},
        {Waterfall(), 186, -27, -40, 1, kOnRoad, kRiverLevel + 0.4f},
        {Viaduct(), 236, 0, 0, 1, kOnRoad},
        {PumpkinLantern(), 272, 13, 25, 5},
        {LanternString(), 284, 0, 0, 1, kOnRoad},
        {Castle(), 384, -25, -25, 1.1f, kOnRoad, 1},
        {Barn(), 462, -19, -35},
        {HayBales(), 446, -11},
        {LanternString(), 484, 0, 0, 1, kOnRoad},
        {BridgeBows(60, 13.4f, kTeal), 530, 0, 0, 1, kOnRoad},
        {MillHouse(), 584, 15, 20},
        {PumpkinLantern(), 606, -11, -25, 3},
        {PumpkinLantern(), 606, 11, 25, 3},
    }};
}

MovingProps OnTheWater() {
    constexpr Vec3 kRipple{1, 0, 4};
    return {{
                {.model = MillWheel(), .z = -58, .x = 48, .height = 3, .angles = {0, 140, 0}, .spin = {0, 0, 25}},
                {.model = Rowboat(), .z = -26, .x = 33, .angles = {0, 50, 0}, .rock = kRipple},
                {.model = Rowboat(), .z = 70, .x = 22, .angles = {0, 30, 0}, .rock = kRipple},
                {.model = Sailboat(kGold), .z = 340, .x = -16, .angles = {0, -60, 0}, .rock = kRipple},
                {.model = Rowboat(), .z = 366, .x = 13, .angles = {0, 60, 0}, .rock = kRipple},
                {.model = Sailboat(kCrimson), .z = 408, .x = 17, .angles = {0, 60, 0}, .rock = kRipple},
            },
            kRiverLevel};
}

Kites TheKites() {
    return {{{-40, 22, 14, kTeal},
             {62, 10, 18, kTeal},
             {86, -12, 24, kViolet, kGold},
             {196, 11, 18, kCrimson, kGold},
             {300, 13, 21, kTeal, kGold},
             {330, -15, 24, kViolet},
             {420, -12, 20, kCrimson},
             {452, 12, 22, kTeal},
             {580, -11, 20, kViolet, kGold}}};
}

}  // namespace

LevelDescription LevelDescriptions::Autumn() {
    return {
        .name = "Autumn",
        .route = {{-2.2f, -0.6f, 100},
                  {-7, -0.4f, 180},
                  {-6, 0.8f, 260},
                  {3, -1.2f, 350},
                  {11, -0.8f, 440},
                  {9, 0.6f, 530},
                  {3, -0.5f, 620}},
        .road = {.width = 10.5f,
                 .surface = Color::Hex(0x6E6480),
                 .markings = Color::Hex(0xFFF0D0),
                 .kerb = Color::Hex(0xD23C32),
                 .verge = Color::Hex(0xC4A088),
                 .rail = Color::Hex(0xC88A50),
                 .post = Color::Hex(0x7C4C38),
                 .accent = Color::Hex(0x1C8C8C),
                 .pierDepth = 8,
                 .shader = "Road/Leafy"},
        .stretches = {{88, true, Footing::Bridge},
                      {160, true},
                      {216, false},
                      {288, true, Footing::Bridge},
                      {352, false, Footing::Bridge},
                      {440, false},
                      {496, true, Footing::Bridge},
                      {564, true}},
        .ramps = {{.z = 108, .length = 10, .height = 0.8f}, {.z = 310, .length = 10, .height = 1}},
        .ground = Ground(),
        .sky = {.top = Color::Hex(0x5450B4),
                .horizon = Color::Hex(0xFFB884),
                .bottom = Color::Hex(0xE89870),
                .sun = Color::Hex(0xFFC27C),
                .sunIntensity = 0.72f,
                .sunElevation = 22,
                .sunBearing = -158,
                .ambientSky = {0.72f, 0.64f, 0.76f},
                .ambientGround = {0.66f, 0.52f, 0.52f},
                .fogStart = 90,
                .fogEnd = 270,
                .bloom = 0.8f},
        .car = CarKind::HotRod,
        .slingshotForces = {2200, 3800, 8800, 15000, 17000, 19000},
        .dressings =
            {TheRiver(), Clouds{.color = Color::Hex(0xFFC4B0), .spacing = 48}, Plant, Landmarks(), OnTheWater(),
             TheKites(),
             Avenue{{GreatMaple(kGold, 0), GreatMaple(kCrimson, 1), GreatMaple(kAmber, 2)}, {4, 60}, 18, 10, 0.12f},
             Avenue{{GreatMaple(kCrimson, 1), GreatMaple(kGold, 0), GreatMaple(kAmber, 2)}, {166, 216}, 16, 10, 0.12f},
             Avenue{{GreatMaple(kAmber, 2), GreatMaple(kGold, 0), GreatMaple(kCrimson, 1)}, {566, 680}, 18, 11, 0.12f},
             Avenue{{LampPost()}, {-20, 610}, 22, 6.5f, 0, kOnRoad}, Motes{Motes::Kind::Leaves, kCrimson, kGold}},
    };
}

}  // namespace vantrel
