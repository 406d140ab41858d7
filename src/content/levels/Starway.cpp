/// 780 m of glowing road that swoops through space. Where it has no rails, there is nothing to land on.

#include "content/levels/Cosmos.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/Motes.h"
#include "content/levels/MovingProps.h"
#include "content/models/Space.h"

namespace vantrel {
namespace {

using namespace Models;
using Footing = RoadStretch::Footing;

constexpr Color kCyan = Color::Hex(0x20D8FF), kViolet = Color::Hex(0x7C48FF), kMagenta = Color::Hex(0xFF38B8),
                kAmber = Color::Hex(0xFFA830), kLilac = Color::Hex(0xA898D0);

Firmament Sky() {
    return {
        .bodies = {
            {RingedPlanet(Color::Hex(0xFFD08C), Color::Hex(0xF0805C), Color::Hex(0xF0B8D0)), 11, 10, 6, {-20, 0, 22}},
            {Moon(kLilac), -13, 16, 2.2f},
            {BluePlanet(), -22, -7, 11, {0, 0, -20}},
            {BluePlanet(), 139, 2, 10, {10, 0, 20}},
            {GasGiant(kMagenta, kViolet), 60, -8, 9, {0, 0, 25}},
            {Moon(kLilac), 153, 6, 1.8f},
        }};
}

MovingProps Sights() {
    constexpr Vec3 kAdrift{4, 8, 7};
    return {{
        {.model = Satellite(), .z = -22, .x = 34, .height = 4, .angles = {0, 140, 25}, .scale = 0.5f, .rock = kAdrift},
        {.model = Astronaut(), .z = 52, .x = -12, .height = 7, .angles = {0, -20, 15}, .scale = 0.8f, .rock = kAdrift},
        {.model = Satellite(), .z = 96, .x = 19, .height = 8, .angles = {0, 20, 25}, .rock = kAdrift},
        {.model = MoonRocket(), .z = 150, .x = -17, .height = 12, .angles = {20, 0, -25}, .spin = {0, 40, 0}},
        {.model = Moon(kLilac), .z = 290, .x = 30, .height = 8, .scale = 17, .spin = {0, 5, 0}},
        {.model = Saucer(), .z = 312, .x = -12, .height = 12, .angles = {-10, 0, -15}, .spin = {0, 70, 0}},
        {.model = SpaceStation(), .z = 372, .height = 6, .spin = {0, 0, 9}},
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
    constexpr Color kLights[] = {kCyan, kViolet, kMagenta, kAmber};
    MovingProps beacons;
    for (float first : {64.0f, 408.0f, 688.0f}) {
        for (int i = 0; i < 4; ++i) {
            const float turn = static_cast<float>(i);
            beacons.props.push_back({.model = StarGate(kLights[i]),
                                     .z = first + 17 * turn,
                                     .height = 5,
                                     .angles = {0, 0, 15 * turn},
                                     .spin = {0, 0, 20}});
        }
    }
    for (float z : {262.0f, 282.0f, 482.0f, 516.0f, 680.0f}) {
        for (float x : {-9.0f, 9.0f})
            beacons.props.push_back(
                {.model = GoldStar(), .z = z, .x = x, .height = 2.5f, .scale = 0.6f, .spin = {0, 90, 0}});
    }
    return beacons;
}

}  // namespace

LevelDescription LevelDescriptions::Starway() {
    return {
        .name = "Starway",
        .route = {{1.2f, -2.4f, 100},
                  {5, -6, 175},
                  {8.6f, -6.5f, 250},
                  {8, -3, 325},
                  {1.5f, -4, 410},
                  {-5, -9, 495},
                  {-9, -11, 565},
                  {-7, -7, 640},
                  {-3, -4.5f, 715},
                  {0, -4, 780}},
        .road = {.width = 12,
                 .lanes = 4,
                 .surface = Color::Hex(0x100C38),
                 .markings = Color::Hex(0xC8F4FF),
                 .kerb = Color::Hex(0xC428A8),
                 .verge = Color::Hex(0x241C58),
                 .rail = Color::Hex(0x30E0FF),
                 .post = Color::Hex(0x342C78),
                 .accent = Color::Hex(0x4430C0),
                 .ramp = Color::Hex(0xFFB428),
                 .glow = 0.55f,
                 .pierDepth = 0,
                 .shader = "Road/Starlight"},
        .stretches = {{-100, true, Footing::Bridge},
                      {256, false, Footing::Bridge},
                      {312, true, Footing::Bridge},
                      {472, false, Footing::Bridge},
                      {540, true, Footing::Bridge},
                      {676, false, Footing::Bridge},
                      {732, true, Footing::Bridge}},
        .ramps = {{.z = 128, .length = 12, .height = 0.8f},
                  {.z = 378, .length = 10, .height = 0.9f},
                  {.z = 612, .length = 10, .height = 1.2f}},
        .sky = {.top = Color::Hex(0x080826),
                .horizon = Color::Hex(0x34186C),
                .bottom = Color::Hex(0x06123A),
                .sun = Color::Hex(0xFFE8F0),
                .sunIntensity = 0.62f,
                .sunElevation = 34,
                .sunBearing = -110,
                .ambientSky = {0.48f, 0.48f, 0.72f},
                .ambientGround = {0.42f, 0.28f, 0.56f},
                .fogStart = 220,
                .fogEnd = 380,
                .bloom = 1,
                .shader = "Space/Stars"},
        .car = CarKind::Rover,
        .slingshotForces = {2400, 3800, 10500, 17500, 19500, 21500},
        .dressings = {Sky(), ColorBands{{Color::Hex(0x2090FF), kViolet, kMagenta, kAmber}, {12, 26, 70}, 12}, Sights(),
                      Beacons(), Asteroids{212, 80, 90, kLilac, kCyan},
                      Asteroids{585, 100, 110, Color::Hex(0xD89080), kMagenta},
                      Motes{Motes::Kind::Stardust, kCyan, kWhite}},
    };
}

}  // namespace vantrel
