/// 780 m of glowing road that swoops through space. Where it has no rails, there is nothing to land on.

#include "content/levels/LevelDescriptions.h"

namespace vantrel {
namespace {

using Footing = RoadStretch::Footing;

}  // namespace

LevelDescription LevelDescriptions::Starway() {
    return {
        .name = "Starway",
        .route =
            {{2, -3, 110}, {10, -7, 210}, {9, -2, 320}, {-3, -5, 430}, {-13, -11, 545}, {-9, -6, 665}, {0, -4, 780}},
        .road = {.width = 13,
                 .lanes = 4,
                 .surface = Color::Hex(0x241C58),
                 .markings = Color::Hex(0xC8F4FF),
                 .kerb = Color::Hex(0xC428A8),
                 .verge = Color::Hex(0x241C58),
                 .rail = Color::Hex(0x30E0FF),
                 .post = Color::Hex(0x342C78),
                 .accent = Color::Hex(0x4430C0),
                 .ramp = Color::Hex(0xFFB428),
                 .glow = 0.8f,
                 .pierDepth = 0},
        .stretches = {{-100, true, Footing::Bridge},
                      {236, false, Footing::Bridge},
                      {300, true, Footing::Bridge},
                      {452, false, Footing::Bridge},
                      {532, true, Footing::Bridge},
                      {640, false, Footing::Bridge},
                      {732, true, Footing::Bridge}},
        .ramps = {{.z = 140, .width = 13, .height = 0.8f},
                  {.z = 370, .width = 13, .height = 0.7f},
                  {.z = 570, .width = 13, .height = 1}},
        .sky = {.top = Color::Hex(0x080826),
                .horizon = Color::Hex(0x34186C),
                .bottom = Color::Hex(0x06123A),
                .sun = Color::Hex(0xFFE8F0),
                .sunIntensity = 0.62f,
                .sunElevation = 34,
                .sunBearing = -110,
                .ambientSky = {0.48f, 0.48f, 0.72f},
                .ambientGround = {0.42f, 0.28f, 0.56f},
                .fogStart = 300,
                .fogEnd = 480,
                .bloom = 1},
        .car = CarKind::Rover,
        .slingshotForces = {1400, 2100, 9000, 20000, 24000, 28000},
    };
}

}  // namespace vantrel
