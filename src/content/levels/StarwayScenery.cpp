/// The sky of the Starway, and what drifts along it.

#include "content/levels/Cosmos.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/Motes.h"
#include "content/levels/MovingProps.h"
#include "content/models/Space.h"

namespace vantrel {
namespace {

using namespace Models;

// The hoops take the first four colours in turn, and comets, colour bands and crystals draw on
// them too, so a change here shows in many places along the level.
constexpr Color kCyan = Color::Hex(0x20D8FF);
constexpr Color kViolet = Color::Hex(0x7C48FF);
constexpr Color kMagenta = Color::Hex(0xFF38B8);
constexpr Color kAmber = Color::Hex(0xFFA830);
constexpr Color kLilac = Color::Hex(0xA898D0);

Firmament Sky() {
    constexpr Color kBlueAir = Color::Hex(0x60D8FF), kWarmAir = Color::Hex(0xFFA070);
    const Model ringed = RingedPlanet(Color::Hex(0xFFD08C), Color::Hex(0xF0805C), Color::Hex(0x9C68A0));
    return {.bodies = {
                {ringed, 12, 13, 5, {-20, 0, 22}, kWarmAir},
                {Moon(kLilac), -13, 16, 2.2f},
                {BluePlanet(), -25, -5, 10, {0, 0, -20}, kBlueAir},
                {GasGiant(kMagenta, kViolet), 60, -8, 9, {0, 0, 25}, kMagenta},
                {BluePlanet(), 139, 2, 10, {10, 0, 20}, kBlueAir},
                {Moon(kLilac), 153, -3, 1.8f},
            }};
}

// The places fit the route, ramps and open stretches in the level's description, and have to be
// checked again when those move. The last prop stands at 812, beyond the route's end at 780.
MovingProps Sights() {
    // Satellites and astronauts share this rocking, while everything else here spins.
    constexpr Vec3 kAdrift{4, 8, 7};
    return {{
        {.model = Satellite(), .z = -22, .x = 34, .height = 4, .angles = {0, 140, 25}, .scale = 0.5f, .rock = kAdrift},
        {.model = Astronaut(),
         .z = 40,
         .x = -10.5f,
         .height = 7,
         .angles = {0, -20, 15},
         .scale = 0.8f,
         .rock = kAdrift},
        {.model = Satellite(), .z = 96, .x = 19, .height = 8, .angles = {0, 20, 25}, .rock = kAdrift},
        {.model = MoonRocket(), .z = 150, .x = -17, .height = 12, .angles = {20, 0, -25}, .spin = {0, 40, 0}},
        // The first ramp's jump passes through the wheel. Any farther on, and it would stand across the view of a car
        // that has flown off the open stretch beyond, with the flag against its rim.
        {.model = SpaceStation(), .z = 176, .height = 6, .spin = {0, 0, 9}},
        // Clear of the line of a car that flies off the open stretch.
        {.model = Moon(kLilac), .z = 296, .x = 46, .height = -6, .scale = 14, .spin = {0, 5, 0}},
        {.model = Saucer(), .z = 312, .x = -12, .height = 12, .angles = {-10, 0, -15}, .spin = {0, 70, 0}},
        {.model = Comet(kCyan), .z = 440, .x = -14, .height = 12, .angles = {30, 0, -55}, .spin = {0, 120, 0}},
        {.model = GasGiant(Color::Hex(0x7CF0D0), Color::Hex(0x209CC0)),
         .z = 490,
         .x = -38,
         .height = 6,
         .angles = {0, 0, -20},
         .scale = 22,
         .spin = {0, 5, 0}},
        {.model = Astronaut(), .z = 480, .x = 13, .height = 6, .angles = {0, 20, -25}, .rock = kAdrift},
        {.model = Saucer(), .z = 660, .x = 14, .height = 11, .angles = {-10, 0, 18}, .spin = {0, 70, 0}},
        {.model = Comet(kMagenta), .z = 700, .x = 12, .height = 18, .angles = {30, 0, 60}, .spin = {0, 120, 0}},
        {.model = MoonRocket(), .z = 748, .x = -17, .height = 10, .angles = {0, 0, 12}, .spin = {0, 40, 0}},
        {.model = SpaceStation(), .z = 812, .height = 6, .spin = {0, 0, -9}},
    }};
}

/// Runs of hoops, each turned a little further than the one before, and stars that mark the edges without rails.
MovingProps Beacons() {
    // One for each hoop of a run, so the inner loop must not count past four.
    constexpr Color kLights[] = {kCyan, kViolet, kMagenta, kAmber};
    MovingProps beacons;
    // The runs reach from 64 to 115, short of the ramp at 128; from 408 to 459, between the ramp
    // at 378 and the open stretch from 472; and from 688 to 739, over the open stretch from 676 to
    // 732.
    for (float first : {64.0f, 408.0f, 688.0f}) {
        for (int i = 0; i < 4; ++i) {
            const float turn = static_cast<float>(i);
            // The fourth hoop stands 51 m after the first, turned by 45 degrees. All spin alike,
            // so the twist along the run is kept.
            beacons.props.push_back({.model = StarGate(kLights[i]),
                                     .z = first + 17 * turn,
                                     .height = 5,
                                     .angles = {0, 0, 15 * turn},
                                     .spin = {0, 0, 20}});
        }
    }
    // These lie within the level's open stretches, 256 to 312, 472 to 540 and 676 to 732, and must
    // move with them. At 9 m to either side, the stars stand 3 m outside a road 12 m wide.
    for (float z : {262.0f, 282.0f, 482.0f, 516.0f, 680.0f}) {
        for (float x : {-9.0f, 9.0f})
            beacons.props.push_back(
                {.model = GoldStar(), .z = z, .x = x, .height = 2.5f, .scale = 0.6f, .spin = {0, 90, 0}});
    }
    return beacons;
}

}  // namespace

void LevelDescriptions::StarwayScenery(LevelScene& scene) {
    Sky()(scene);
    ColorBands{{Color::Hex(0x2090FF), kViolet, kMagenta, kAmber}, {12, 26, 70}, 12}(scene);
    Sights()(scene);
    Beacons()(scene);
    // Both fields are about equally dense, with just under one for each metre: 48 in 50 m and 34
    // in 36 m.
    Asteroids{.z = 232, .length = 50, .count = 48, .rock = kLilac, .crystal = kCyan}(scene);
    Asteroids{.z = 462, .length = 36, .count = 34, .rock = Color::Hex(0xE8A088), .crystal = kMagenta}(scene);
    Motes{Motes::Kind::Stardust, kCyan, kWhite}(scene);
}

}  // namespace vantrel
