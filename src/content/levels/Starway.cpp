/// 780 m of glowing road that swoops through space. Where it has no rails, there is nothing to land on.

#include "content/levels/LevelDescriptions.h"
#include "content/levels/LevelScene.h"
#include "game/run/OffTrackFailTrigger.h"

namespace vantrel {
namespace {

using Footing = RoadStretch::Footing;

/// With no ground below, a car that has dropped a metre below the road is lost. Failing it there, rather than metres
/// farther down, plants the flag beside the edge that it left, with the camera above the road and not under it.
void FailJustBelowTheRoad(LevelScene& scene) {
    scene.root->GetComponentInChildren<OffTrackFailTrigger>(true)->verticalFailThreshold = 1;
}

}  // namespace

LevelDescription LevelDescriptions::Starway() {
    return {
        .name = "Starway",
        .route = {{0, -2.4f, 100},
                  {0, -5.5f, 175},
                  {2.5f, -6, 250},
                  {9.5f, -3.5f, 325},
                  {19, -4, 410},
                  {26, -7, 495},
                  {25, -8.5f, 565},
                  {20, -6.5f, 640},
                  {16, -6, 715},
                  {16, -6, 780}},
        .road = {.width = 12,
                 .lanes = 4,
                 .surface = Color::Hex(0x100C38),
                 .markings = Color::Hex(0xC8F4FF),
                 .kerb = Color::Hex(0xC428A8),
                 .verge = Color::Hex(0x241C58),
                 .rail = Color::Hex(0x30E0FF),
                 .post = Color::Hex(0x342C78),
                 .accent = Color::Hex(0x4430C0),
                 .ramp = Color::Hex(0xFFB838),
                 .catchBed = Color::Hex(0x6E58D0),
                 .glow = 0.55f,
                 .pierDepth = 0,
                 .shader = "Road/Starlight",
                 .rampDeckInRoadShader = true},
        .stretches = {{-100, true, Footing::Bridge},
                      {256, false, Footing::Bridge},
                      {312, true, Footing::Bridge},
                      {472, false, Footing::Bridge},
                      {540, true, Footing::Bridge},
                      {676, false, Footing::Bridge},
                      {732, true, Footing::Bridge}},
        .ramps = {{.z = 128, .length = 12, .height = 1.1f},
                  {.z = 378, .length = 10, .height = 1.2f},
                  {.z = 612, .length = 10, .height = 1.3f}},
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
        .ambience = &Synth::Ambiences::kStarway,
        .slingshotForces = {2600, 4000, 10500, 18000, 19500, 21000},
        .dressings = {StarwayScenery, FailJustBelowTheRoad},
    };
}

}  // namespace vantrel
