/// The first level: 400 m of gently rolling road between green hills, and over a pond. It is railed throughout and
/// so nearly straight that a car which is not steered at all stays on it.

#include "content/levels/Clouds.h"
#include "content/levels/Grass.h"
#include "content/levels/LevelDescriptions.h"

namespace vantrel {
namespace {

using Shape = Landform::Shape;

GroundStyle Ground() {
    GroundStyle ground;
    ground.palette.bands = {
        {-3, Color::Hex(0x62BE3E), Color::Hex(0x55AE40)},
        {8, Color::Hex(0x7FD146), Color::Hex(0x5BB244)},
        {24, Color::Hex(0xA9DF55), Color::Hex(0x6FBB4C)},
        {50, Color::Hex(0x7CC567), Color::Hex(0x62A868)},
    };
    ground.palette.bandWobble = 1;
    // The first three colours go with the red, green and blue patches that MeadowScenery lays for
    // shores, wheat and lavender, so their order matters.
    ground.palette.detail = {{{Color::Hex(0xEBDC9C), 1},
                              {Color::Hex(0xF8D648), 1},
                              {Color::Hex(0xB48CEC), 1},
                              {Color::Hex(0xB4D85A), 0.7f, true}}};
    ground.width = 220;
    ground.ranges = {{Shape::Hill, 50, 32, 11}, {Shape::Hill, 92, 50, 25}};
    // Here x comes before z, the other way round from the scenery. The basins at z 84 and 238 hold
    // its two ponds, and the hills at 142 and 312 carry its windmills, so each pair has to move
    // together.
    ground.landforms = {
        {Shape::Basin, -22, 84, {22, 22}, 3}, {Shape::Basin, 20, 84, {17, 19}, 3},
        {Shape::Hill, -25, 142, {20, 22}, 4}, {Shape::Basin, 28, 238, {22, 30}, 4.5f},
        {Shape::Hill, 25, 312, {20, 22}, 6},
    };
    ground.facetSize = 3.8f;
    ground.seed = 4;
    return ground;
}

}  // namespace

LevelDescription LevelDescriptions::Meadow() {
    // Route points are x, height and z, with z ascending. The road is lowest beside the ponds, at
    // 84 and 240, and each ramp stands on the climb that follows: the first, from 122 to 132, lies
    // between -1.9 at 84 and 0.2 at 170. The last point is the finish, beyond which PathOf adds
    // the run-out.
    return {
        .name = "Meadow",
        .route = {{0.8f, -1.9f, 84}, {2, 0.2f, 170}, {-0.5f, -2.6f, 240}, {-2, -0.2f, 310}, {0, -1.5f, 400}},
        .ramps = {{.z = 122, .length = 10, .height = 0.9f}, {.z = 262, .length = 10, .height = 1.2f}},
        .ground = Ground(),
        .sky = {.sunBearing = -116,
                .ambientSky = {0.58f, 0.63f, 0.76f},
                .ambientGround = {0.5f, 0.52f, 0.52f},
                .fogStart = 140,
                .fogEnd = 270},
        .car = CarKind::Kart,
        .ambience = &Synth::Ambiences::kMeadow,
        .slingshotForces = {1900, 4000, 6500, 9800, 12000, 14000},
        .dressings = {Clouds{},
                      Grass{.healthy = Color::Hex(0x6CC840),
                            .dry = Color::Hex(0xB8E060),
                            .reach = 26,
                            .detailInfluence = Vec3(-2)},
                      MeadowScenery},
    };
}

}  // namespace vantrel
