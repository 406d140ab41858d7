/// 450 m from island to island, on causeways that are not railed all the way. The sea ends a run.

#include "content/levels/Clouds.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/Water.h"

namespace vantrel {
namespace {

using Shape = Landform::Shape;
using Footing = RoadStretch::Footing;

constexpr float kSeaLevel = -2.6f;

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
    ground.landforms = {
        {Shape::Hill, -46, -20, {36, 60}, 15}, {Shape::Hill, -36, 52, {24, 40}, 11},
        {Shape::Peak, -78, 30, {44, 60}, 40},  {Shape::Hill, -6, -84, {26, 22}, 9},
        {Shape::Mesa, 62, -64, {13, 11}, 6},   {Shape::Mesa, 30, 150, {12, 13}, 6},
        {Shape::Peak, -62, 190, {30, 34}, 30}, {Shape::Hill, -24, 232, {17, 26}, 8},
        {Shape::Mesa, 25, 236, {13, 18}, 12},  {Shape::Peak, 70, 340, {30, 34}, 28},
        {Shape::Hill, -38, 420, {26, 40}, 13}, {Shape::Hill, 40, 490, {28, 44}, 14},
        {Shape::Peak, -50, 520, {44, 50}, 42}, {Shape::Peak, 6, 606, {50, 30}, 46},
    };
    return ground;
}

}  // namespace

LevelDescription LevelDescriptions::Coast() {
    return {
        .name = "Coast",
        .route = {{1.5f, -0.2f, 95}, {5, 0.6f, 165}, {5, -0.2f, 232}, {0, 0.6f, 305}, {-4, -0.2f, 380}, {-4, 0, 450}},
        .road = {.width = 10,
                 .surface = Color::Hex(0x7F8CA6),
                 .kerb = Color::Hex(0xFF6B5A),
                 .verge = Color::Hex(0xF6E6C0),
                 .post = Color::Hex(0x14B8C4),
                 .accent = Color::Hex(0x10AEC4),
                 .pierDepth = 9},
        .stretches = {{96, true, Footing::Bridge},
                      {204, false},
                      {264, true, Footing::Bridge},
                      {320, false, Footing::Bridge},
                      {380, true}},
        .ramps = {{.z = 104, .width = 10, .height = 0.7f}, {.z = 272, .width = 10, .height = 0.9f}},
        .ground = Ground(),
        .sky = {.top = Color::Hex(0x1590F5),
                .horizon = Color::Hex(0xC4F4FF),
                .bottom = Color::Hex(0x58C4F0),
                .sunElevation = 52,
                .sunBearing = -120,
                .fogStart = 170,
                .fogEnd = 360},
        .car = CarKind::Buggy,
        .slingshotForces = {1600, 3400, 6500, 11500, 15500, 19000},
        .dressings = {Sea{kSeaLevel}, Clouds{.altitude = 40}},
    };
}

}  // namespace vantrel
