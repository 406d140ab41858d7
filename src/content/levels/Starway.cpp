/// 780 m of glowing road that swoops through space. Where it has no rails, there is nothing to land on.

#include "content/levels/LevelDescriptions.h"

namespace vantrel {
namespace {

using Footing = RoadStretch::Footing;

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
                 .ramp = Color::Hex(0xB47414),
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
                .horizon = Color::Hex(0x4C1C98),
                .bottom = Color::Hex(0x06123A),
                .sun = Color::Hex(0xFFE8F0),
                .sunIntensity = 0.62f,
                .sunElevation = 34,
                .sunBearing = -110,
                .ambientSky = {0.48f, 0.48f, 0.72f},
                .ambientGround = {0.42f, 0.28f, 0.56f},
                .fogStart = 200,
                .fogEnd = 320,
                .bloom = 1,
                .shader = "Space/Stars"},
        .car = CarKind::Rover,
        .slingshotForces = {2400, 3800, 10500, 17500, 19500, 21500},
        .dressings = {StarwayScenery},
    };
}

}  // namespace vantrel
