/// 450 m from island to island, on causeways that are not railed all the way. The sea ends a run.

#include "content/GameLayers.h"
#include "content/levels/Avenue.h"
#include "content/levels/Birds.h"
#include "content/levels/Clouds.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/MovingProps.h"
#include "content/levels/Props.h"
#include "content/levels/Scatter.h"
#include "content/levels/Water.h"
#include "content/models/Buildings.h"
#include "content/models/Rocks.h"
#include "content/models/Seaside.h"
#include "content/models/Trees.h"

namespace vantrel {
namespace {

using namespace Models;
using Shape = Landform::Shape;
using Footing = RoadStretch::Footing;

constexpr float kSeaLevel = -2.6f;
constexpr auto kOnRoad = Prop::Footing::Road;
constexpr Color kCoral = Color::Hex(0xFF6454), kLagoon = Color::Hex(0x14C0D0), kSunny = Color::Hex(0xFFC82C),
                kPink = Color::Hex(0xFF6EB0);

GroundStyle Ground() {
    constexpr Color kSand = Color::Hex(0xFCE5A6), kCliff = Color::Hex(0xC9A58C);
    GroundStyle ground;
    ground.palette.bands = {
        {kSeaLevel + 0.1f, Color::Hex(0xE6C688), Color::Hex(0xD8B67C)},
        {kSeaLevel + 0.9f, kSand, Color::Hex(0xF0D294), 38, 0.03f},
        {1.6f, kSand, kCliff, 38, 0.03f},
        {2.2f, Color::Hex(0x7ED84E), kCliff, 44},
        {16, Color::Hex(0x3FBE58), Color::Hex(0xA89088), 48},
        {40, Color::Hex(0x2CA562), Color::Hex(0x8C8088), 48},
    };
    ground.palette.bandWobble = 0.3f;
    ground.dust = kSand;
    ground.profile = Curve::Smooth({{0, -7.5f}, {1, -8}});
    ground.embankmentSlope = 0.2f;
    ground.width = 200;
    ground.landforms = {
        {Shape::Hill, -48, -20, {32, 60}, 14}, {Shape::Hill, -38, 52, {20, 36}, 10},
        {Shape::Peak, -62, 30, {26, 50}, 30},  {Shape::Hill, -14, -84, {22, 20}, 9},
        {Shape::Mesa, 56, -62, {10, 9}, 3},    {Shape::Mesa, 24, 128, {8, 8}, 3},
        {Shape::Peak, -62, 215, {24, 30}, 28}, {Shape::Hill, -28, 240, {12, 18}, 6},
        {Shape::Peak, 64, 360, {24, 30}, 26},  {Shape::Hill, -42, 430, {22, 36}, 12},
        {Shape::Hill, 42, 500, {26, 40}, 14},  {Shape::Peak, -48, 520, {34, 44}, 36},
        {Shape::Peak, 6, 602, {46, 28}, 46},
    };
    return ground;
}

void Plant(LevelScene& scene) {
    const std::vector<Color> tints{kWhite, {0.85f, 0.95f, 0.9f}, {1.12f, 1.05f, 0.85f}};
    Scatter{
        .name = "Palms",
        .prototypes = {{.mesh = Palm(0).SharedMesh(), .tints = tints}, {.mesh = Palm(1).SharedMesh(), .tints = tints}},
        .spacing = 8,
        .clumping = 0.25f,
        .roadDistance = {15, 70},
        .height = {-0.8f, 16},
        .slope = {0, 42}}(scene);
    Scatter{.name = "Undergrowth",
            .prototypes = {{.mesh = Bush(Color::Hex(0x38BC50)).SharedMesh(), .tints = tints},
                           {.mesh = Agave(Color::Hex(0x58D060)).SharedMesh(), .scale = {1, 1.7f}},
                           {.mesh = Flowers(kPink).SharedMesh(), .weight = 0.5f}},
            .spacing = 5,
            .clumping = 0.4f,
            .roadDistance = {8.5f, 36},
            .height = {-0.6f, 12},
            .look = {.drawDistance = 110}}(scene);
    Scatter{.name = "ShoreRocks",
            .prototypes = {{.mesh = Rock(Color::Hex(0xC8A898)).SharedMesh(), .scale = {0.7f, 1.7f}}},
            .spacing = 7,
            .clumping = 0.6f,
            .roadDistance = {10, 60},
            .height = {kSeaLevel - 0.7f, kSeaLevel + 0.3f},
            .slope = {0, 50},
            .look = {.drawDistance = 140}}(scene);
}

Props Beaches() {
    return {{
        {Parasol(kCoral), -21, 12},
        {Parasol(kLagoon), -9, 14.5f},
        {Parasol(kSunny), 30, 10},
        {Parasol(kPink), 39, 13},
        {LifeguardTower(), 60, 12, 20},
        {Parasol(kLagoon), 76, 10},
        {BeachHut(kCoral), 33, -12, -50},
        {BeachHut(kLagoon), 41, -12, -50},
        {BeachHut(kSunny), 58, -12, -50},
        {BeachHut(kPink), 66, -12, -50},
        {Sandcastle(), 88, -12, -20},
        {Parasol(kCoral), 212, 11},
        {Parasol(kSunny), 256, -11},
        {BeachHut(kPink), 392, -12, -50},
        {BeachHut(kSunny), 408, -12, -50},
        {Parasol(kCoral), 394, 11},
        {LifeguardTower(), 426, -12, -20},
        {Sandcastle(), 470, -13, -20},
    }};
}

Props Landmarks() {
    return {{
                {Lighthouse(), -62, 56, 0, 0.85f},
                {Lighthouse(), 128, 24},
                {SeaStack(0), 112, -21, 0, 0.9f, kOnRoad, kSeaLevel},
                {SeaStack(1), 196, 34, 0, 1.2f, kOnRoad, kSeaLevel},
                {SeaStack(2), 300, 44, 0, 1.4f, kOnRoad, kSeaLevel},
                {SeaStack(1), 372, -24, 0, 0.9f, kOnRoad, kSeaLevel},
                {BridgePylon(kCoral), 166, 0, 0, 1, kOnRoad},
                {SeaArch(), 234, 0, 0, 1, kOnRoad},
                {StiltHut(), 274, 15, 20, 1, kOnRoad, kSeaLevel},
                {StiltHut(), 288, 19, 50, 1, kOnRoad, kSeaLevel},
                {Bunting(13), 82, 0, 0, 1, kOnRoad},
                {Bunting(13), 384, 0, 0, 1, kOnRoad},
                {Bunting(13), 412, 0, 0, 1, kOnRoad},
                {BigWheelStand(), 436, 20, 25, 1, kOnRoad},
            },
            kBackdropLayer};
}

MovingProps Afloat() {
    constexpr Vec3 kSwell{2, 0, 5}, kLeap{0, 0, 75};
    MovingProps afloat{
        {
            {.model = Sailboat(kCoral), .z = -30, .x = 42, .angles = {0, 40, 0}, .rock = kSwell},
            {.model = Sailboat(kSunny), .z = -80, .x = 42, .angles = {0, 70, 0}, .rock = kSwell},
            {.model = Sailboat(kPink), .z = 98, .x = 30, .angles = {0, 60, 0}, .rock = kSwell},
            {.model = Sailboat(kSunny), .z = 186, .x = -22, .angles = {0, -60, 0}, .rock = kSwell},
            {.model = Sailboat(kCoral), .z = 368, .x = 26, .angles = {0, 70, 0}, .rock = kSwell},
            {.model = Galleon(), .z = 318, .x = -21, .angles = {0, -28, 0}, .rock = {1, 0, 2.5f}},
            {.model = Whale(), .z = 340, .x = 17, .angles = {0, 55, 0}, .scale = 1.2f, .rock = {5, 0, 2}},
            {.model = Dolphins(), .z = 142, .x = -14, .height = -0.8f, .angles = {0, 40, 0}, .spin = kLeap},
            {.model = Dolphins(), .z = 184, .x = 15, .height = -0.8f, .angles = {0, 140, 0}, .spin = kLeap},
        },
        kSeaLevel};
    for (const auto& [z, x] : {std::pair{116.0f, 11.0f}, {136, -10}, {280, -11}, {304, 11}, {332, -10}, {360, 11}})
        afloat.props.push_back({.model = Buoy(), .z = z, .x = x, .rock = 2.0f * kSwell});
    return afloat;
}

}  // namespace

LevelDescription LevelDescriptions::Coast() {
    return {
        .name = "Coast",
        .route = {{1.5f, -0.2f, 95}, {5, 0.6f, 165}, {5, -0.2f, 232}, {0, 0.6f, 305}, {-4, -0.2f, 380}, {-4, 0, 450}},
        .road = {.width = 10,
                 .surface = Color::Hex(0xDCA470),
                 .kerb = kCoral,
                 .verge = Color::Hex(0xF6E6C0),
                 .post = Color::Hex(0x14B8C4),
                 .accent = Color::Hex(0x10AEC4),
                 .ramp = kLagoon,
                 .pierDepth = 9,
                 .shader = "Road/Boardwalk"},
        .stretches = {{96, true, Footing::Bridge},
                      {204, false},
                      {264, true, Footing::Bridge},
                      {320, false, Footing::Bridge},
                      {380, true}},
        .ramps = {{.z = 104, .length = 10, .height = 0.8f}, {.z = 272, .length = 10, .height = 1}},
        .ground = Ground(),
        .sky = {.top = Color::Hex(0x1590F5),
                .horizon = Color::Hex(0xC4F4FF),
                .bottom = Color::Hex(0x58C4F0),
                .sunElevation = 52,
                .sunBearing = -120,
                .fogStart = 170,
                .fogEnd = 360},
        .car = CarKind::Buggy,
        .slingshotForces = {2000, 4300, 7400, 11000, 13000, 15000},
        .dressings = {Sea{kSeaLevel}, Clouds{.altitude = 40}, Plant, Beaches(), Landmarks(), Afloat(),
                      MovingProps{{{.model = BigWheel(),
                                    .z = 436,
                                    .x = 20,
                                    .height = kBigWheelHub,
                                    .angles = {0, 25, 0},
                                    .spin = {0, 0, 12}}}},
                      Avenue{{Palm(2), Palm(1), Palm(1)}, {-36, 92}, 9, 8.4f, 0.16f},
                      Avenue{{Palm(2), Palm(1), Palm(1)}, {208, 260}, 10, 8.6f, 0.16f},
                      Avenue{{Palm(2), Palm(1), Palm(1)}, {388, 540}, 11, 8.4f, 0.16f}, Birds{{56, 190, 250, 350}}},
    };
}

}  // namespace vantrel
