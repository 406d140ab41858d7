/// The third level: 750 m down a snowy valley, with three big jumps, the second of them over a crevasse. Deep snow
/// swallows a car that leaves the road, and drifts reach in from its sides.

#include "content/levels/Clouds.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/TurnZones.h"

namespace vantrel {
namespace {

using Shape = Landform::Shape;
using Footing = RoadStretch::Footing;

// The road's edges lie 7 m from its middle, which the drifts, flags and trees of the scenery count
// on. The piers go down 26 m because the crevasse under the bridges is 22 m deep.
RoadStyle Road() {
    return {.width = 14,
            .surface = Color::Hex(0x5670A4),
            .markings = Color::Hex(0xF4FAFF),
            .kerb = Color::Hex(0xFF5A3C),
            .verge = Color::Hex(0xDDEBFA),
            .rail = Color::Hex(0xFF7A3C),
            .post = Color::Hex(0x44507A),
            .accent = Color::Hex(0x6A4CE0),
            .ramp = Color::Hex(0xB4E4FA),
            .pierDepth = 26};
}

GroundStyle Ground() {
    GroundStyle ground;
    // Listed from the lowest up. The negative heights colour the crevasse: the road passes it at
    // about -3, so its floor lies near -25, among the deep blues.
    ground.palette.bands = {
        {-26, Color::Hex(0x3FA0E8), Color::Hex(0x2478D8), 30},
        {-13, Color::Hex(0xB4E4FA), Color::Hex(0x62C4F4), 30},
        {-8, Color::Hex(0xE4EEFA), Color::Hex(0xA4DCF8), 36, 0.025f},
        {8, Color::Hex(0xE8F0FA), Color::Hex(0x8CA4D4), 42, 0.025f},
        {30, Color::Hex(0xEEF4FC), Color::Hex(0x6674A8), 46, 0.025f},
        {52, Color::Hex(0xF4F8FF), Color::Hex(0xDCE8FA), 56, 0.025f},
    };
    // Entry 0 colours the ground that GroundPatches marks in the red channel, which is how the
    // frozen lakes get their blue.
    ground.palette.detail[0] = {Color::Hex(0x7CD4F8), 1};
    ground.palette.detail[3] = {Color::Hex(0xD2E4F8), 0.7f, true};
    ground.dust = Color::Hex(0xEAF4FF);
    ground.width = 240;
    ground.embankmentSlope = 0.9f;
    ground.cuttingSlope = 1.6f;
    ground.ranges = {{Shape::Hill, 46, 26, 7}, {Shape::Peak, 90, 52, 56}};
    // Peaks stand on both sides of the road, and the one at z = 945 closes the valley beyond its
    // end. The basin is the crevasse: 110 m to each side but just 17 m along the road, so it runs
    // from z = 399 to 433.
    ground.landforms = {
        {Shape::Peak, -48, 165, {38, 44}, 60}, {Shape::Peak, 48, 225, {38, 48}, 68},
        {Shape::Peak, -46, 330, {36, 42}, 58}, {Shape::Peak, -46, 500, {36, 46}, 64},
        {Shape::Peak, 48, 620, {38, 48}, 66},  {Shape::Peak, -48, 710, {38, 46}, 58},
        {Shape::Peak, 0, 945, {70, 60}, 80},   {Shape::Basin, 0, 416, {110, 17}, 22, -6},
    };
    ground.facetSize = 3.8f;
    ground.seed = 11;
    return ground;
}

// The fog distances do more than tint the view. ForestShadows takes its map's size from fogEnd and
// its first keyframe from fogStart, so changing them changes the shadows of the woods too.
SkyStyle Sky() {
    return {.top = Color::Hex(0x1C5CE0),
            .horizon = Color::Hex(0xD4E8FF),
            .bottom = Color::Hex(0xCFE2FA),
            .sun = Color::Hex(0xFFE6C0),
            .sunIntensity = 0.46f,
            .sunElevation = 40,
            .sunBearing = -140,
            .ambientSky = {0.6f, 0.68f, 0.84f},
            .ambientGround = {0.54f, 0.6f, 0.76f},
            .fogStart = 170,
            .fogEnd = 280,
            .bloom = 0.3f};
}

}  // namespace

LevelDescription LevelDescriptions::Glacier() {
    // The big jump is made of numbers that must agree. The bridge starts at 388, before the
    // crevasse does, and the ramp on it runs from 392 to 408, where the gap opens. The car has to
    // clear 12 m to the second bridge at 420, which reaches firm ground at 444. Moving one of
    // these means moving the basin in Ground() and the ice about it as well.
    return {
        .name = "Glacier",
        .route = {{0, -1, 90},
                  {0, -4.2f, 160},
                  {-1, -4.4f, 230},
                  {-6, -2.6f, 300},
                  {-14, -1.6f, 380},
                  {-22, -5.4f, 460},
                  {-29, -6, 535},
                  {-32, -4.4f, 610},
                  {-32, -7, 680},
                  {-32, -6.6f, 750}},
        .road = Road(),
        .stretches = {{280, false},
                      {340},
                      {388, true, Footing::Bridge},
                      {408, false, Footing::Gap},
                      {420, true, Footing::Bridge},
                      {444}},
        .ramps = {{.z = 84, .length = 14, .height = 1.2f},
                  {.z = 392, .length = 16, .height = 2.1f},
                  {.z = 612, .length = 14, .height = 2.1f}},
        .ground = Ground(),
        .sky = Sky(),
        .car = CarKind::Rally,
        .ambience = &Synth::Ambiences::kGlacier,
        .slingshotForces = {2400, 3800, 10500, 17000, 19000, 21000},
        .dressings = {TurnZones{.step = 2}, Clouds{.altitude = 58, .spacing = 60}, GlacierScenery},
    };
}

}  // namespace vantrel
