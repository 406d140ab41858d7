/// The second level: 600 m between red mesas. The road crosses a gorge on a bridge, swings right onto a ridge without
/// rails, from which a careless driver falls, and bends back to the finish.

#include "content/levels/Clouds.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/TurnZones.h"

namespace vantrel {
namespace {

using Shape = Landform::Shape;
using Footing = RoadStretch::Footing;

RoadStyle Road() {
    // The piers are longer than the gorge is deep, 34 against 26 in Ground(), so that they reach
    // its floor. Deepening that Basin calls for longer piers.
    return {.width = 12,
            .surface = Color::Hex(0x6A6480),
            .markings = Color::Hex(0xFFF3D6),
            .kerb = Color::Hex(0xE8502E),
            .verge = Color::Hex(0xE9B878),
            .rail = Color::Hex(0xFFF0D8),
            .post = Color::Hex(0x8A5638),
            .accent = Color::Hex(0x12A8A8),
            .ramp = Color::Hex(0xEEAA60),
            .pierDepth = 34};
}

GroundStyle Ground() {
    GroundStyle ground;
    // The bands are in order of rising height. They start far below zero because the gorge and the
    // sides of the ridge drop well under the road and need colours of their own.
    ground.palette.bands = {
        {-26, Color::Hex(0xB9704E), Color::Hex(0x93403A), 30}, {-12, Color::Hex(0xDD9254), Color::Hex(0xC65A38), 30},
        {-3, Color::Hex(0xF2BC72), Color::Hex(0xE07E44), 30},  {6, Color::Hex(0xEEAA60), Color::Hex(0xCC5634), 30},
        {14, Color::Hex(0xE48E4E), Color::Hex(0xF2B074), 30},  {19, Color::Hex(0xE48E4E), Color::Hex(0xC44C32), 30},
        {30, Color::Hex(0xEA9C58), Color::Hex(0xE88850), 30},  {42, Color::Hex(0xEEAA60), Color::Hex(0xC8543A), 30},
    };
    ground.palette.bandWobble = 0.8f;
    ground.palette.detail[3] = {Color::Hex(0xF8D496), 0.7f, true};
    ground.dust = Color::Hex(0xE8A868);
    ground.width = 220;
    // The land starts just below the road's level, then rises to 5 at its far end. The mesas and
    // basins below are added to this base.
    ground.profile = Curve::Smooth({{0.08f, -0.3f}, {0.3f, 1.5f}, {1, 5}});
    ground.embankmentSlope = 1.3f;
    ground.cuttingSlope = 1.8f;
    ground.ranges = {{Shape::Mesa, 92, 46, 26}};
    // These entries give x before z, the reverse of the props. The Basin at z 172 is the gorge,
    // under the middle of the bridge from 136 to 208. The one at z 375 drops the land on both
    // sides of the road where the rails are missing, from 340 to 408. The last two Mesas face each
    // other at z 476, where CanyonScenery puts the trestle.
    ground.landforms = {
        {Shape::Mesa, -40, 70, {26, 34}, 20},  {Shape::Mesa, 42, 95, {26, 30}, 24},
        {Shape::Basin, 0, 172, {130, 30}, 26}, {Shape::Mesa, -40, 262, {28, 44}, 24},
        {Shape::Mesa, 44, 250, {24, 30}, 17},  {Shape::Basin, 0, 375, {56, 54}, 24, 16},
        {Shape::Mesa, -38, 476, {28, 40}, 14}, {Shape::Mesa, 38, 476, {28, 40}, 14},
    };
    ground.facetSize = 3.8f;
    ground.seed = 7;
    return ground;
}

SkyStyle Sky() {
    return {.top = Color::Hex(0x1488EC),
            .horizon = Color::Hex(0xFFEACB),
            .bottom = Color::Hex(0xF4C898),
            .sun = Color::Hex(0xFFE6B8),
            .sunIntensity = 0.5f,
            .sunElevation = 48,
            .sunBearing = -118,
            .ambientSky = {0.66f, 0.62f, 0.76f},
            .ambientGround = {0.66f, 0.52f, 0.54f},
            .fogStart = 150,
            .fogEnd = 280};
}

}  // namespace

// The route stays at x = 0 up to z 200, so the bridge is straight for nearly its whole length, and
// then swings out to x = 66 at the finish. The stretches and ramps are tied by their z to the
// landforms in Ground() and to the props of CanyonScenery.
LevelDescription LevelDescriptions::Canyon() {
    // A stretch that gives nothing but its z, such as 208 or 408, returns to the defaults and so
    // ends the bridge or the gap in the rails before it. The second ramp, at z 520, leaves 80 m to
    // the finish for landing.
    return {
        .name = "Canyon",
        .route = {{0, -1.2f, 90},
                  {0, -0.4f, 150},
                  {0, 0, 200},
                  {4, -1.2f, 260},
                  {16.5f, -2.4f, 320},
                  {36, -2, 390},
                  {54, -3.4f, 460},
                  {64, -3, 530},
                  {66, -3, 600}},
        .road = Road(),
        .stretches = {{136, true, Footing::Bridge}, {208}, {340, false}, {408}},
        .ramps = {{.z = 72, .length = 12, .height = 1}, {.z = 520, .length = 10, .height = 1.3f}},
        .ground = Ground(),
        .sky = Sky(),
        .car = CarKind::Pickup,
        .ambience = &Synth::Ambiences::kCanyon,
        .slingshotForces = {2200, 3800, 8600, 14500, 16500, 18500},
        .dressings = {TurnZones{}, Clouds{.color = Color::Hex(0xFFF1E0), .altitude = 62, .spacing = 60}, CanyonScenery},
    };
}

}  // namespace vantrel
