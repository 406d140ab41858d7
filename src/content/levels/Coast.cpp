/// 450 m from island to island, on causeways that are not railed all the way. The sea ends a run.

#include "content/levels/Clouds.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/Water.h"

namespace vantrel {
namespace {

using Shape = Landform::Shape;
using Footing = RoadStretch::Footing;
using LevelDescriptions::kSeaLevel;

// Lays the sea bed first and lets the landforms raise the islands out of it. Heights near the
// shore are tied to kSeaLevel, which the Sea dressing also gets, so beach and water move together.
GroundStyle Ground() {
    constexpr Color kSand = Color::Hex(0xF2D898), kCliff = Color::Hex(0xE4B890);
    GroundStyle ground;
    // The bands are listed from the lowest up. The first two follow the sea level, while those
    // from 1.6 m upwards are fixed heights and stay put if the sea is moved.
    ground.palette.bands = {
        {kSeaLevel + 0.1f, Color::Hex(0xE6C688), Color::Hex(0xD8B67C)},
        {kSeaLevel + 0.9f, kSand, Color::Hex(0xF0D294), 38, 0.03f},
        {1.6f, kSand, kCliff, 38, 0.03f},
        {2.2f, Color::Hex(0x7ED84E), kCliff, 44},
        {16, Color::Hex(0x3FBE58), Color::Hex(0x68B060), 48},
        {40, Color::Hex(0x2CA562), Color::Hex(0x509C68), 48},
    };
    ground.palette.bandWobble = 0.3f;
    ground.dust = kSand;
    // The bed sinks from 7.5 to 8 m down. The road's pierDepth of 9 is more than that, so a deeper
    // bed needs deeper piers too.
    ground.profile = Curve::Smooth({{0, -7.5f}, {1, -8}});
    ground.embankmentSlope = 0.2f;
    ground.facetSize = 3.8f;
    ground.width = 200;
    // Each entry gives x, z, the two radii and the height. The last ones lie beyond z = 450, where
    // the route ends, and close off the view there.
    ground.landforms = {
        {Shape::Hill, -48, -20, {32, 60}, 14}, {Shape::Hill, -38, 52, {20, 36}, 10},
        {Shape::Peak, -62, 30, {26, 50}, 30},  {Shape::Hill, -14, -84, {22, 20}, 9},
        {Shape::Mesa, 60, -70, {10, 9}, 3},    {Shape::Mesa, 24, 128, {8, 8}, 3},
        {Shape::Peak, -62, 215, {24, 30}, 28}, {Shape::Hill, -28, 240, {12, 18}, 6},
        {Shape::Peak, 64, 360, {24, 30}, 26},  {Shape::Hill, -42, 430, {22, 36}, 12},
        {Shape::Hill, 42, 500, {26, 40}, 14},  {Shape::Peak, -48, 520, {34, 44}, 36},
        {Shape::Peak, 6, 602, {46, 28}, 46},
    };
    return ground;
}

}  // namespace

LevelDescription LevelDescriptions::Coast() {
    // A stretch holds from its z until the next one starts: the bridge at 96 gives way to an
    // island at 204, the next bridge runs from 264 to 380 and loses its rails at 320. Both ramps
    // stand on railed bridge, from 104 to 114 and from 276 to 286. The scenery is placed by the
    // same z values, so moving a stretch means moving its props.
    return {
        .name = "Coast",
        .route = {{0, -0.2f, 95},
                  {0.6f, 0.6f, 165},
                  {4.5f, -0.2f, 232},
                  {10.5f, 0.6f, 305},
                  {16, -0.2f, 380},
                  {17.5f, 0, 450}},
        .road = {.width = 10,
                 .surface = Color::Hex(0xDCA470),
                 .kerb = Color::Hex(0xFF6454),
                 .verge = Color::Hex(0xF6E6C0),
                 .post = Color::Hex(0x14B8C4),
                 .accent = Color::Hex(0x10AEC4),
                 .ramp = Color::Hex(0x14B0C4),
                 .pierDepth = 9,
                 .shader = "Road/Boardwalk"},
        .stretches = {{96, true, Footing::Bridge},
                      {204, false},
                      {264, true, Footing::Bridge},
                      {320, false, Footing::Bridge},
                      {380, true}},
        .ramps = {{.z = 104, .length = 10, .height = 0.9f}, {.z = 276, .length = 10, .height = 1.1f}},
        .ground = Ground(),
        .sky = {.top = Color::Hex(0x1590F5),
                .horizon = Color::Hex(0xC4F4FF),
                .bottom = Color::Hex(0x58C4F0),
                .sunElevation = 52,
                .sunBearing = -120,
                .ambientGround = {0.58f, 0.54f, 0.5f},
                .fogStart = 160,
                .fogEnd = 310},
        .car = CarKind::Buggy,
        .ambience = &Synth::Ambiences::kCoast,
        .slingshotForces = {2200, 4600, 7800, 11500, 13000, 14500},
        .dressings = {Sea{kSeaLevel}, Clouds{.altitude = 40, .spacing = 44}, CoastScenery},
    };
}

}  // namespace vantrel
